-- Los boletos de ganador/place/show del día (base de datos central de Kesto Lane Int).
-- La tabla se crea una sola vez, con la instalación. Crear el día no la borra ni la vuelve a
-- crear: en una transacción borra las filas ya archivadas en la historia (un boleto vendido
-- hace un momento en otra taquilla se queda) y, confirmada ésta, reinicia la secuencia de
-- claves (ALTER SEQUENCE seq_ma_principal INCREMENT BY 0 NOCACHE RESTART, fuera de toda
-- transacción: ni DELETE ni TRUNCATE la reinician), así que numero empieza de nuevo cada día
-- de negocio. Cambiar la definición de la tabla con taquillas conectadas (DROP, TRUNCATE,
-- ALTER) invalida las sentencias que tienen preparadas.
-- Se carga después de schema/central.sql. Se escribe por posición: 21 columnas.
--
-- La clave viene de la secuencia: la venta la toma en su lectura (NEXT VALUE FOR) y todo
-- otro insert la nombra con NEXT VALUE FOR en su propia sentencia, así que ninguna fila puede
-- tomar un número que la secuencia entregue después. La columna no tiene valor por omisión:
-- una clave por omisión que llama a la secuencia, en sentencias preparadas que las taquillas
-- repiten mientras la tabla cambia de definición (TRUNCATE, ALTER), corrompe la memoria del
-- servidor. INCREMENT BY 0: en un cluster Galera cada nodo avanza según
-- auto_increment_increment desde su propio auto_increment_offset. NOCACHE: cada número queda
-- escrito en la secuencia al darse (la venta vuelca además el registro del servidor antes de
-- escribir su boleto), así que una caída del servidor nunca lo vuelve a dar.
CREATE SEQUENCE IF NOT EXISTS `seq_ma_principal` START WITH 1 INCREMENT BY 0 NOCACHE;
CREATE TABLE `ma_principal` (
  `numero` double NOT NULL,
  `carrera` int(11) NOT NULL DEFAULT '0',
  `caballo` int(11) NOT NULL DEFAULT '0',
  `win` double NOT NULL DEFAULT '0',
  `place` double NOT NULL DEFAULT '0',
  `showj` double NOT NULL DEFAULT '0',
  `id_usuario` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `hora` varchar(15) NOT NULL DEFAULT '',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `estatus` int(11) NOT NULL DEFAULT '0',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `cobrado` double NOT NULL DEFAULT '0',
  `fecha_cobro` varchar(10) NOT NULL DEFAULT '',
  `llave` varchar(100) NOT NULL DEFAULT '',
  `llave2` varchar(100) NOT NULL DEFAULT '',
  `llave3` varchar(100) NOT NULL DEFAULT '0',
  `llave4` varchar(100) NOT NULL DEFAULT '',
  `llave5` varchar(100) NOT NULL DEFAULT '',
  `llave6` varchar(100) NOT NULL DEFAULT '',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`numero`),
  KEY `indice_query_suma` (`caballo`,`carrera`,`fecha`,`id_ch`) USING BTREE,
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`),
  KEY `idx_usuario` (`fecha`,`id_usuario`),
  KEY `idx_centro` (`fecha`,`id_ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- admin
-- El monitor de ventas suma un pozo por caballo de una carrera sólo con este índice (el
-- balance por taquilla agrupa el día de un centro por taquilla con idx_mon_centro_usuario, más
-- abajo).
CREATE INDEX `idx_adm_monitor` ON `ma_principal` (`fecha`, `id_hipodromo`, `carrera`, `caballo`, `win`, `place`, `showj`);
-- Monitor de boletos
-- El monitor lista los boletos de una fecha del más nuevo al más viejo, filtrados por centro,
-- taquilla, carrera y estatus, y pagina por clave: cada índice termina, por la clave primaria
-- que InnoDB le añade, en numero.
CREATE INDEX `idx_mon_fecha` ON `ma_principal` (`fecha`);
CREATE INDEX `idx_mon_centro_estatus` ON `ma_principal` (`fecha`, `id_ch`, `estatus`);
CREATE INDEX `idx_mon_centro_usuario` ON `ma_principal` (`fecha`, `id_ch`, `id_usuario`, `carrera`);
CREATE INDEX `idx_mon_carrera` ON `ma_principal` (`fecha`, `carrera`);
CREATE INDEX `idx_mon_estatus` ON `ma_principal` (`fecha`, `estatus`);
