-- Base de datos central de Kesto Lane Int (MariaDB 10.11, InnoDB, latin1).
--
-- Se carga este archivo en una base vacía, luego schema/ma_principal.sql:
--   mariadb DB < schema/central.sql && mariadb DB < schema/ma_principal.sql
-- ma_principal, los boletos de ganador/place/show del día, vive sólo en su propio archivo
-- porque crear el día la elimina y la crea de nuevo desde ese archivo.
-- Además de las tablas, este archivo inserta la única fila de configuracion y las
-- filas de juegos. schema/demo.sql añade encima los datos de demostración.
--
-- Convenciones: toda columna es NOT NULL con un valor por omisión (0 para los números, el
-- texto vacío para los textos). Muchas tablas se escriben por posición (una lista de valores
-- sin nombres de columna), así que no deben cambiar ni la cantidad ni el orden de sus
-- columnas. Las claves autonumeradas van primero, salvo en usuarios (clave en la posición 7).
-- Una tabla de historia es su propia clave id_archivo seguida de cada columna de su tabla de
-- trabajo en el mismo orden. Toda tabla tiene clave primaria para que el esquema corra sin
-- cambios en un cluster Galera. Los índices secundarios sirven a las búsquedas por número de
-- boleto, carrera, fecha, taquilla y centro, y no añaden ninguna columna.

-- Los ajustes de todo el sistema: exactamente una fila, que se lee por nombre de columna con
-- "select * from configuracion" y se escribe con un UPDATE sin condición.
-- fecha y hora son la fecha y la hora de negocio (hora se mantiene al día del lado de la base
-- de datos). id_configuracion es sólo la clave primaria de la fila.
CREATE TABLE `configuracion` (
  `id_configuracion` int(11) NOT NULL AUTO_INCREMENT,
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `hora` time NOT NULL DEFAULT '00:00:00',
  `dias` int(11) NOT NULL DEFAULT '0',
  `valor_ganador` double NOT NULL DEFAULT '0',
  `cab_max` int(11) NOT NULL DEFAULT '0',
  `topeboleto` double NOT NULL DEFAULT '0',
  `factor` double NOT NULL DEFAULT '0',
  `factor2` double NOT NULL DEFAULT '0',
  `factorpk1` double NOT NULL DEFAULT '0',
  `factorpk2` double NOT NULL DEFAULT '0',
  `exacta_cantcab` int(11) NOT NULL DEFAULT '0',
  `trifecta_cantcab` int(11) NOT NULL DEFAULT '0',
  `super_cantcab` int(11) NOT NULL DEFAULT '0',
  `nu_administrador` varchar(45) NOT NULL DEFAULT '',
  `nu_tecnico` varchar(45) NOT NULL DEFAULT '',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `venta_rm` int(11) NOT NULL DEFAULT '0',
  `empresa` varchar(100) NOT NULL DEFAULT '',
  `rif` varchar(45) NOT NULL DEFAULT '',
  `impresion_datos` int(11) NOT NULL DEFAULT '0',
  `funtdolar` int(11) NOT NULL DEFAULT '0',
  `mora` int(11) NOT NULL DEFAULT '0',
  `mensaje` varchar(500) NOT NULL DEFAULT '',
  `ver_derechosa` int(11) NOT NULL DEFAULT '0',
  `version` int(11) NOT NULL DEFAULT '0',
  `web` varchar(255) NOT NULL DEFAULT '',
  `centrarform` int(11) NOT NULL DEFAULT '0',
  `mensajetaq` varchar(500) NOT NULL DEFAULT '',
  `mensajeclientes` varchar(500) NOT NULL DEFAULT '',
  `modificar` int(11) NOT NULL DEFAULT '0',
  `clave_win` int(11) NOT NULL DEFAULT '0',
  `pedirclave` int(11) NOT NULL DEFAULT '0',
  `admin_cupo` int(11) NOT NULL DEFAULT '0',
  `opcioncupowin` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_configuracion`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- La única fila de ajustes: la primera fecha de negocio de la instalación, y cada otra
-- columna con su valor por omisión. La pantalla de ajustes y el operador fijan el resto.
INSERT INTO `configuracion` (`id_configuracion`, `fecha`) VALUES (1, '2026-12-21');

-- Grupos de centros hípicos. Se escribe por posición: 4 columnas.
CREATE TABLE `grupos` (
  `id_grupo` bigint(20) NOT NULL AUTO_INCREMENT,
  `nombre` varchar(100) NOT NULL DEFAULT '',
  `grupo` varchar(45) NOT NULL DEFAULT '',
  `mensajech` varchar(500) NOT NULL DEFAULT '',
  PRIMARY KEY (`id_grupo`),
  KEY `idx_grupos_nombre` (`nombre`),
  KEY `idx_grupos_grupo` (`grupo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Subgrupos, que sólo lee el reporte general del remate.
CREATE TABLE `subgrupos` (
  `subgrupo` varchar(45) NOT NULL DEFAULT '',
  `nombre` varchar(100) NOT NULL DEFAULT '',
  PRIMARY KEY (`subgrupo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Centros hípicos, escritos por nombre de columna. ch es el nombre del centro.
CREATE TABLE `centroshipicos` (
  `id_ch` bigint(20) NOT NULL AUTO_INCREMENT,
  `ch` varchar(100) NOT NULL DEFAULT '',
  `id_grupo` int(11) NOT NULL DEFAULT '0',
  `contacto` varchar(100) NOT NULL DEFAULT '',
  `telefono` varchar(45) NOT NULL DEFAULT '',
  `encargado` varchar(100) NOT NULL DEFAULT '',
  `telefono_enc` varchar(45) NOT NULL DEFAULT '',
  `correo` varchar(100) NOT NULL DEFAULT '',
  `fecha_ingreso` date NOT NULL DEFAULT '2020-01-01',
  `name_empresa` varchar(100) NOT NULL DEFAULT '',
  `rif_empresa` varchar(45) NOT NULL DEFAULT '',
  `direccion_empresa` varchar(255) NOT NULL DEFAULT '',
  `tlf_empresa` varchar(45) NOT NULL DEFAULT '',
  `nu_afiliacion` varchar(45) NOT NULL DEFAULT '',
  `por_ch` double NOT NULL DEFAULT '0',
  `por_casa` double NOT NULL DEFAULT '0',
  `por_admin` double NOT NULL DEFAULT '0',
  `por_remate` double NOT NULL DEFAULT '0',
  `por_rematecasa` double NOT NULL DEFAULT '0',
  `no_aut_3t` int(11) NOT NULL DEFAULT '0',
  `valor_dolar` double NOT NULL DEFAULT '0',
  `ticket_cobro` int(11) NOT NULL DEFAULT '0',
  `apuesta_maxwin` double NOT NULL DEFAULT '0',
  `apuesta_maxplace` double NOT NULL DEFAULT '0',
  `apuesta_maxshow` double NOT NULL DEFAULT '0',
  `maxapagarjuegos` double NOT NULL DEFAULT '0',
  `activar_dev` int(11) NOT NULL DEFAULT '0',
  `por_dev` double NOT NULL DEFAULT '0',
  `montomindev` double NOT NULL DEFAULT '0',
  `incentivo_ca` double NOT NULL DEFAULT '0',
  `incentivo_cb` double NOT NULL DEFAULT '0',
  `incentivo_cc` double NOT NULL DEFAULT '0',
  `bloqueo` int(11) NOT NULL DEFAULT '0',
  `VerBoletosTaq` int(11) NOT NULL DEFAULT '0',
  `permitirwin` int(11) NOT NULL DEFAULT '0',
  `permitirplace` int(11) NOT NULL DEFAULT '0',
  `permitirshow` int(11) NOT NULL DEFAULT '0',
  `grupo` varchar(45) NOT NULL DEFAULT '',
  `subgrupo` varchar(45) NOT NULL DEFAULT '',
  `por_rematador` double NOT NULL DEFAULT '0',
  `redondear` int(11) NOT NULL DEFAULT '0',
  `subastas` int(11) NOT NULL DEFAULT '0',
  `tablaz1` double NOT NULL DEFAULT '0',
  `tablaz2` double NOT NULL DEFAULT '0',
  `tablaz3` double NOT NULL DEFAULT '0',
  `tablaz4` double NOT NULL DEFAULT '0',
  `hdp` int(11) NOT NULL DEFAULT '0',
  `por_hdp` double NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_ch`),
  KEY `idx_centroshipicos_ch` (`ch`),
  KEY `idx_centroshipicos_grupo` (`id_grupo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Cuentas de usuario. Se escribe por posición: 13 columnas, la clave id_usuario en la
-- posición 7 (quien escribe pone 0 allí y el servidor la numera). clave guarda la contraseña
-- cifrada con el cifrado de textos, byte a byte.
CREATE TABLE `usuarios` (
  `usuario` varchar(45) NOT NULL DEFAULT '',
  `clave` varchar(100) NOT NULL DEFAULT '',
  `estatus` varchar(45) NOT NULL DEFAULT '',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `nombre` varchar(100) NOT NULL DEFAULT '',
  `nivel` varchar(45) NOT NULL DEFAULT '',
  `id_usuario` bigint(20) NOT NULL AUTO_INCREMENT,
  `version` varchar(45) NOT NULL DEFAULT '',
  `fecha_ingreso` date NOT NULL DEFAULT '2020-01-01',
  `hora_ingreso` varchar(45) NOT NULL DEFAULT '',
  `mac` varchar(45) NOT NULL DEFAULT '',
  `ip_pc` varchar(45) NOT NULL DEFAULT '',
  `mascara` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_usuario`),
  KEY `idx_usuarios_usuario` (`usuario`),
  KEY `idx_usuarios_ch` (`id_ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Límites de pago por juego para cada clase de hipódromo (1 A, 2 B, 3 C).
CREATE TABLE `hipodromos_reglas` (
  `id_clase` int(11) NOT NULL DEFAULT '0',
  `clase` varchar(45) NOT NULL DEFAULT '',
  `win` double NOT NULL DEFAULT '0',
  `place` double NOT NULL DEFAULT '0',
  `showj` double NOT NULL DEFAULT '0',
  `exacta` double NOT NULL DEFAULT '0',
  `trifecta` double NOT NULL DEFAULT '0',
  `superfecta` double NOT NULL DEFAULT '0',
  `pick2` double NOT NULL DEFAULT '0',
  `pick3` double NOT NULL DEFAULT '0',
  `pick4` double NOT NULL DEFAULT '0',
  `pick5` double NOT NULL DEFAULT '0',
  `pick6` double NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_clase`),
  KEY `idx_hipodromos_reglas_clase` (`clase`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Hipódromos, escritos por nombre de columna.
CREATE TABLE `hipodromos` (
  `id_hipodromo` bigint(20) NOT NULL AUTO_INCREMENT,
  `hipodromo` varchar(100) NOT NULL DEFAULT '',
  `estatus` int(11) NOT NULL DEFAULT '0',
  `id_clase` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_hipodromo`),
  KEY `idx_hipodromos_hipodromo` (`hipodromo`),
  KEY `idx_hipodromos_clase` (`id_clase`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Tipos de juego. Sólo de lectura: las filas de abajo vienen con el esquema.
CREATE TABLE `juegos` (
  `id_juego` int(11) NOT NULL DEFAULT '0',
  `juego` varchar(45) NOT NULL DEFAULT '',
  `id_tipojuego` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_juego`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

INSERT INTO `juegos` (`id_juego`, `juego`, `id_tipojuego`) VALUES
  (1, 'WPS', 1),
  (2, 'EXACTA', 2),
  (3, 'TRIFECTA', 2),
  (4, 'SUPERFECTA', 2),
  (5, 'PICK2', 3),
  (6, 'PICK3', 3),
  (7, 'PICK4', 3),
  (8, 'PICK5', 3),
  (9, 'PICK6', 3);

-- Catálogo de nombres de caballos. Se escribe por posición: 3 columnas.
CREATE TABLE `caballos` (
  `id_caballo` bigint(20) NOT NULL AUTO_INCREMENT,
  `nombre` varchar(100) NOT NULL DEFAULT '',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  PRIMARY KEY (`id_caballo`),
  KEY `idx_caballos_nombre` (`nombre`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Programas de carreras: una fila por ejemplar de una carrera, 58 columnas. Los resultados,
-- los dividendos y las marcas de venta son de la carrera y se repiten en cada fila de
-- ejemplar. La ventana de programas inserta por posición: clave, fecha, hora, carrera y
-- caballo de 1 a 5, nu_caballo e id_hipodromo en 9 y 10, el valor 1 en las posiciones 11,
-- 12, 43 y 44 (extra1 a extra4) y 0 en todas las demás. Así un ejemplar nuevo empieza
-- cerrado para todos los juegos: las carreras se abren desde la ventana de administración,
-- y un ejemplar añadido a una carrera que ya está cerrada no puede reabrirla.
CREATE TABLE `carreras` (
  `id_carrera` bigint(20) NOT NULL AUTO_INCREMENT,
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `hora` time NOT NULL DEFAULT '00:00:00',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `caballo` varchar(100) NOT NULL DEFAULT '',
  `retirado` int(11) NOT NULL DEFAULT '0',
  `estado` int(11) NOT NULL DEFAULT '0',
  `apuesta_max_win` double NOT NULL DEFAULT '0',
  `nu_caballo` int(11) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `extra1` int(11) NOT NULL DEFAULT '0',
  `extra2` int(11) NOT NULL DEFAULT '0',
  `venta` int(11) NOT NULL DEFAULT '0',
  `venta_rm` int(11) NOT NULL DEFAULT '0',
  `ventap2` int(11) NOT NULL DEFAULT '0',
  `ventap3` int(11) NOT NULL DEFAULT '0',
  `ventap4` int(11) NOT NULL DEFAULT '0',
  `ventap5` int(11) NOT NULL DEFAULT '0',
  `ventap6` int(11) NOT NULL DEFAULT '0',
  `vv` int(11) NOT NULL DEFAULT '0',
  `llegada1a` int(11) NOT NULL DEFAULT '0',
  `llegada1b` int(11) NOT NULL DEFAULT '0',
  `llegada2a` int(11) NOT NULL DEFAULT '0',
  `llegada2b` int(11) NOT NULL DEFAULT '0',
  `llegada3a` int(11) NOT NULL DEFAULT '0',
  `llegada3b` int(11) NOT NULL DEFAULT '0',
  `llegada4a` int(11) NOT NULL DEFAULT '0',
  `llegada4b` int(11) NOT NULL DEFAULT '0',
  `win` int(11) NOT NULL DEFAULT '0',
  `div_win1a` double NOT NULL DEFAULT '0',
  `div_win1b` double NOT NULL DEFAULT '0',
  `div_place1a` double NOT NULL DEFAULT '0',
  `div_place1b` double NOT NULL DEFAULT '0',
  `div_place2a` double NOT NULL DEFAULT '0',
  `div_place2b` double NOT NULL DEFAULT '0',
  `div_show1a` double NOT NULL DEFAULT '0',
  `div_show1b` double NOT NULL DEFAULT '0',
  `div_show2a` double NOT NULL DEFAULT '0',
  `div_show2b` double NOT NULL DEFAULT '0',
  `div_show3a` double NOT NULL DEFAULT '0',
  `div_show3b` double NOT NULL DEFAULT '0',
  `div_exacta` double NOT NULL DEFAULT '0',
  `extra3` int(11) NOT NULL DEFAULT '0',
  `extra4` int(11) NOT NULL DEFAULT '0',
  `div_trifecta` double NOT NULL DEFAULT '0',
  `div_superfecta` double NOT NULL DEFAULT '0',
  `div_pick2` double NOT NULL DEFAULT '0',
  `div_pick3` double NOT NULL DEFAULT '0',
  `div_pick4` double NOT NULL DEFAULT '0',
  `div_pick5` double NOT NULL DEFAULT '0',
  `div_pick6` double NOT NULL DEFAULT '0',
  `llegadap2` varchar(100) NOT NULL DEFAULT '',
  `llegadap3` varchar(100) NOT NULL DEFAULT '',
  `llegadap4` varchar(100) NOT NULL DEFAULT '',
  `llegadap5` varchar(100) NOT NULL DEFAULT '',
  `llegadap6` varchar(100) NOT NULL DEFAULT '',
  `extra5` int(11) NOT NULL DEFAULT '0',
  `extra6` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_carrera`),
  KEY `idx_carreras_carrera` (`fecha`,`id_hipodromo`,`carrera`,`nu_caballo`),
  KEY `idx_carreras_hipodromo` (`id_hipodromo`,`fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Cupos de venta por centro de los números de caballo 1 a 16, una fila por nombre de centro.
CREATE TABLE `venta_cupo_ganadores` (
  `ch` varchar(100) NOT NULL DEFAULT '',
  `cab1` double NOT NULL DEFAULT '0',
  `cab2` double NOT NULL DEFAULT '0',
  `cab3` double NOT NULL DEFAULT '0',
  `cab4` double NOT NULL DEFAULT '0',
  `cab5` double NOT NULL DEFAULT '0',
  `cab6` double NOT NULL DEFAULT '0',
  `cab7` double NOT NULL DEFAULT '0',
  `cab8` double NOT NULL DEFAULT '0',
  `cab9` double NOT NULL DEFAULT '0',
  `cab10` double NOT NULL DEFAULT '0',
  `cab11` double NOT NULL DEFAULT '0',
  `cab12` double NOT NULL DEFAULT '0',
  `cab13` double NOT NULL DEFAULT '0',
  `cab14` double NOT NULL DEFAULT '0',
  `cab15` double NOT NULL DEFAULT '0',
  `cab16` double NOT NULL DEFAULT '0',
  PRIMARY KEY (`ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Tablero del remate: una fila por caballo, por carrera y por centro.
-- Se escribe por posición: 26 columnas.
CREATE TABLE `carreras_remate` (
  `id_carrera` bigint(20) NOT NULL AUTO_INCREMENT,
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `nu_caballo` int(11) NOT NULL DEFAULT '0',
  `caballo` varchar(100) NOT NULL DEFAULT '',
  `tabla1` double NOT NULL DEFAULT '0',
  `mesa1` varchar(45) NOT NULL DEFAULT '',
  `tabla2` double NOT NULL DEFAULT '0',
  `mesa2` varchar(45) NOT NULL DEFAULT '',
  `pote` double NOT NULL DEFAULT '0',
  `tablacasa` double NOT NULL DEFAULT '0',
  `invalidado` int(11) NOT NULL DEFAULT '0',
  `monto_casa` double NOT NULL DEFAULT '0',
  `win` int(11) NOT NULL DEFAULT '0',
  `win2` int(11) NOT NULL DEFAULT '0',
  `segundolugar` int(11) NOT NULL DEFAULT '0',
  `retirado` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `porcentaje` double NOT NULL DEFAULT '0',
  `pote2` double NOT NULL DEFAULT '0',
  `tablacasa2` double NOT NULL DEFAULT '0',
  `invalidado2` int(11) NOT NULL DEFAULT '0',
  `monto_casa2` double NOT NULL DEFAULT '0',
  `tabla3` double NOT NULL DEFAULT '0',
  `tabla4` double NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_carrera`),
  KEY `idx_carreras_remate_carrera` (`fecha`,`id_hipodromo`,`carrera`,`id_ch`),
  KEY `idx_carreras_remate_ch` (`fecha`,`id_ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Los boletos exóticos y de picks del día, una fila por boleto. Se escribe por posición:
-- 22 columnas. Se vacía (no se elimina) al crear el día, así que id_exotica sigue creciendo
-- de un día a otro.
CREATE TABLE `ma_exoticas` (
  `id_exotica` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `jugada` varchar(1000) NOT NULL DEFAULT '',
  `monto` double NOT NULL DEFAULT '0',
  `estatus` int(11) NOT NULL DEFAULT '0',
  `cobrado` double NOT NULL DEFAULT '0',
  `fecha_cobro` varchar(10) NOT NULL DEFAULT '',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `llave1` varchar(100) NOT NULL DEFAULT '',
  `llave2` varchar(100) NOT NULL DEFAULT '',
  `llave3` varchar(100) NOT NULL DEFAULT '',
  `llave4` varchar(100) NOT NULL DEFAULT '',
  `llave5` varchar(100) NOT NULL DEFAULT '',
  `llave6` varchar(100) NOT NULL DEFAULT '',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `hora` varchar(15) NOT NULL DEFAULT '',
  `cantidad` int(11) NOT NULL DEFAULT '0',
  `id_usuario` int(11) NOT NULL DEFAULT '0',
  `factor` double NOT NULL DEFAULT '0',
  `id_juego` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_exotica`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`,`id_juego`),
  KEY `idx_usuario` (`fecha`,`id_usuario`),
  KEY `idx_centro` (`fecha`,`id_ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Combinaciones de Exacta del día, una fila por combinación. Se escribe por posición: 13 columnas.
CREATE TABLE `ma_exactas_det` (
  `id_exactad` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_exactad`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Combinaciones de Trifecta del día, una fila por combinación.
-- Se escribe por posición: 15 columnas.
CREATE TABLE `ma_trifecta_det` (
  `id_trifecta` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_trifecta`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Combinaciones de Superfecta del día, una fila por combinación.
-- Se escribe por posición: 17 columnas.
CREATE TABLE `ma_sf_det` (
  `id_sf` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `c4` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `ret4` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_sf`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Combinaciones de Pick 2 del día, una fila por combinación. Se escribe por posición: 14 columnas.
CREATE TABLE `ma_pks2` (
  `id_sf` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_sf`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Combinaciones de Pick 3 del día, una fila por combinación. Se escribe por posición: 16 columnas.
CREATE TABLE `ma_pks3` (
  `id_sf` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_sf`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Combinaciones de Pick 4 del día, una fila por combinación. Se escribe por posición: 18 columnas.
CREATE TABLE `ma_pks4` (
  `id_sf` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `c4` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `ret4` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_sf`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Combinaciones de Pick 5 del día, una fila por combinación. Se escribe por posición: 20 columnas.
CREATE TABLE `ma_pks5` (
  `id_sf` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `c4` int(11) NOT NULL DEFAULT '0',
  `c5` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `ret4` int(11) NOT NULL DEFAULT '0',
  `ret5` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_sf`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Combinaciones de Pick 6 del día, una fila por combinación. Se escribe por posición: 22 columnas.
CREATE TABLE `ma_pks6` (
  `id_sf` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `c4` int(11) NOT NULL DEFAULT '0',
  `c5` int(11) NOT NULL DEFAULT '0',
  `c6` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `ret4` int(11) NOT NULL DEFAULT '0',
  `ret5` int(11) NOT NULL DEFAULT '0',
  `ret6` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_sf`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de los boletos de ganador/place/show: id_archivo, luego cada columna de
-- ma_principal (22).
CREATE TABLE `map_ventaspasadas` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `numero` double NOT NULL DEFAULT '0',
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
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`),
  KEY `idx_usuario` (`fecha`,`id_usuario`),
  KEY `idx_centro` (`fecha`,`id_ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de los boletos exóticos y de picks: id_archivo, luego cada columna de ma_exoticas (23).
CREATE TABLE `maex_ventaspasadas` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_exotica` bigint(20) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `jugada` varchar(1000) NOT NULL DEFAULT '',
  `monto` double NOT NULL DEFAULT '0',
  `estatus` int(11) NOT NULL DEFAULT '0',
  `cobrado` double NOT NULL DEFAULT '0',
  `fecha_cobro` varchar(10) NOT NULL DEFAULT '',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `llave1` varchar(100) NOT NULL DEFAULT '',
  `llave2` varchar(100) NOT NULL DEFAULT '',
  `llave3` varchar(100) NOT NULL DEFAULT '',
  `llave4` varchar(100) NOT NULL DEFAULT '',
  `llave5` varchar(100) NOT NULL DEFAULT '',
  `llave6` varchar(100) NOT NULL DEFAULT '',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `hora` varchar(15) NOT NULL DEFAULT '',
  `cantidad` int(11) NOT NULL DEFAULT '0',
  `id_usuario` int(11) NOT NULL DEFAULT '0',
  `factor` double NOT NULL DEFAULT '0',
  `id_juego` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`,`id_juego`),
  KEY `idx_usuario` (`fecha`,`id_usuario`),
  KEY `idx_centro` (`fecha`,`id_ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia más antigua de los boletos exóticos y de picks, con las mismas columnas que
-- maex_ventaspasadas. El cobro busca boletos en ella.
CREATE TABLE `ma_exoticas_ventaspasadas` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_exotica` bigint(20) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `jugada` varchar(1000) NOT NULL DEFAULT '',
  `monto` double NOT NULL DEFAULT '0',
  `estatus` int(11) NOT NULL DEFAULT '0',
  `cobrado` double NOT NULL DEFAULT '0',
  `fecha_cobro` varchar(10) NOT NULL DEFAULT '',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `llave1` varchar(100) NOT NULL DEFAULT '',
  `llave2` varchar(100) NOT NULL DEFAULT '',
  `llave3` varchar(100) NOT NULL DEFAULT '',
  `llave4` varchar(100) NOT NULL DEFAULT '',
  `llave5` varchar(100) NOT NULL DEFAULT '',
  `llave6` varchar(100) NOT NULL DEFAULT '',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `hora` varchar(15) NOT NULL DEFAULT '',
  `cantidad` int(11) NOT NULL DEFAULT '0',
  `id_usuario` int(11) NOT NULL DEFAULT '0',
  `factor` double NOT NULL DEFAULT '0',
  `id_juego` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`,`id_juego`),
  KEY `idx_usuario` (`fecha`,`id_usuario`),
  KEY `idx_centro` (`fecha`,`id_ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de ma_exactas_det: id_archivo, luego cada columna de ma_exactas_det (14).
CREATE TABLE `ma_exactas_det_old` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_exactad` bigint(20) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de ma_trifecta_det: id_archivo, luego cada columna de ma_trifecta_det (16).
CREATE TABLE `ma_trifecta_det_old` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_trifecta` bigint(20) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de ma_sf_det: id_archivo, luego cada columna de ma_sf_det (18).
CREATE TABLE `ma_sf_det_old` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_sf` bigint(20) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `c4` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `ret4` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de ma_pks2: id_archivo, luego cada columna de ma_pks2 (15).
CREATE TABLE `ma_pks2_old` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_sf` bigint(20) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de ma_pks3: id_archivo, luego cada columna de ma_pks3 (17).
CREATE TABLE `ma_pks3_old` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_sf` bigint(20) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de ma_pks4: id_archivo, luego cada columna de ma_pks4 (19).
CREATE TABLE `ma_pks4_old` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_sf` bigint(20) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `c4` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `ret4` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de ma_pks5: id_archivo, luego cada columna de ma_pks5 (21).
CREATE TABLE `ma_pks5_old` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_sf` bigint(20) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `c4` int(11) NOT NULL DEFAULT '0',
  `c5` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `ret4` int(11) NOT NULL DEFAULT '0',
  `ret5` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Historia de ma_pks6: id_archivo, luego cada columna de ma_pks6 (23).
CREATE TABLE `ma_pks6_old` (
  `id_archivo` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_sf` bigint(20) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera_inicio` int(11) NOT NULL DEFAULT '0',
  `carrera_final` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `c1` int(11) NOT NULL DEFAULT '0',
  `c2` int(11) NOT NULL DEFAULT '0',
  `c3` int(11) NOT NULL DEFAULT '0',
  `c4` int(11) NOT NULL DEFAULT '0',
  `c5` int(11) NOT NULL DEFAULT '0',
  `c6` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `ver` int(11) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `ret1` int(11) NOT NULL DEFAULT '0',
  `ret2` int(11) NOT NULL DEFAULT '0',
  `ret3` int(11) NOT NULL DEFAULT '0',
  `ret4` int(11) NOT NULL DEFAULT '0',
  `ret5` int(11) NOT NULL DEFAULT '0',
  `ret6` int(11) NOT NULL DEFAULT '0',
  `aptas` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_archivo`),
  KEY `idx_nu_boleto` (`nu_boleto`,`fecha`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera_inicio`,`carrera_final`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Totales del día por centro hípico. Se escribe por posición: 10 columnas.
CREATE TABLE `ventas_general` (
  `id` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `venta` double NOT NULL DEFAULT '0',
  `cobrado` double NOT NULL DEFAULT '0',
  `saldo` double NOT NULL DEFAULT '0',
  `monto_porpagar` double NOT NULL DEFAULT '0',
  `monto_remate` double NOT NULL DEFAULT '0',
  `comision_casa` double NOT NULL DEFAULT '0',
  `comision_ch` double NOT NULL DEFAULT '0',
  PRIMARY KEY (`id`),
  KEY `idx_ventas_general_fecha` (`fecha`,`id_ch`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Totales por grupo y fecha, que sólo lee el reporte general por rango de fechas.
CREATE TABLE `ma_principal_general` (
  `grupo` varchar(45) NOT NULL DEFAULT '',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `venta` double NOT NULL DEFAULT '0',
  `premios` double NOT NULL DEFAULT '0',
  `saldo` double NOT NULL DEFAULT '0',
  `monto_porpagar` double NOT NULL DEFAULT '0',
  `remate` double NOT NULL DEFAULT '0',
  PRIMARY KEY (`grupo`,`fecha`),
  KEY `idx_ma_principal_general_fecha` (`fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Registro de los boletos anulados de ganador/place/show. Se escribe por posición: 19 columnas.
CREATE TABLE `bitacora` (
  `id` bigint(20) NOT NULL AUTO_INCREMENT,
  `numero` bigint(20) NOT NULL DEFAULT '0',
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
  `motivo` varchar(255) NOT NULL DEFAULT '',
  `id_usuariointo` int(11) NOT NULL DEFAULT '0',
  `accion` varchar(45) NOT NULL DEFAULT '',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `hora_operacion` varchar(15) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_fecha` (`fecha`,`id_ch`),
  KEY `idx_usuario` (`fecha`,`id_usuario`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Registro de los boletos anulados exóticos y de picks. Se escribe por posición: 19 columnas.
CREATE TABLE `bitacora_exoticas` (
  `id` bigint(20) NOT NULL AUTO_INCREMENT,
  `id_exotica` bigint(20) NOT NULL DEFAULT '0',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `jugada` varchar(1000) NOT NULL DEFAULT '',
  `monto` double NOT NULL DEFAULT '0',
  `estatus` int(11) NOT NULL DEFAULT '0',
  `cobrado` double NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `hora` varchar(15) NOT NULL DEFAULT '',
  `cantidad` int(11) NOT NULL DEFAULT '0',
  `id_usuario` int(11) NOT NULL DEFAULT '0',
  `factor` double NOT NULL DEFAULT '0',
  `id_juego` int(11) NOT NULL DEFAULT '0',
  `id_usuariointo` int(11) NOT NULL DEFAULT '0',
  `motivo` varchar(255) NOT NULL DEFAULT '',
  `hora_operacion` varchar(15) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_fecha` (`fecha`,`id_ch`),
  KEY `idx_usuario` (`fecha`,`id_usuario`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Devoluciones de boletos perdedores de ganador/place/show. Se escribe por posición: 10 columnas.
CREATE TABLE `boletosdevueltos` (
  `id_devolucion` bigint(20) NOT NULL AUTO_INCREMENT,
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `id_ch` int(11) NOT NULL DEFAULT '0',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `monto_devuelto` double NOT NULL DEFAULT '0',
  `por_dev` double NOT NULL DEFAULT '0',
  `indicador` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_devolucion`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`id_hipodromo`,`carrera`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Registro de los resultados de picks introducidos. Se escribe por posición: 9 columnas.
CREATE TABLE `confirmaciones_piks` (
  `id_confirmacion` bigint(20) NOT NULL AUTO_INCREMENT,
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `hora` varchar(15) NOT NULL DEFAULT '',
  `id_hipodromo` int(11) NOT NULL DEFAULT '0',
  `rango_carreras` varchar(45) NOT NULL DEFAULT '',
  `dividendo` double NOT NULL DEFAULT '0',
  `llegadas` varchar(100) NOT NULL DEFAULT '',
  `id_usuario` int(11) NOT NULL DEFAULT '0',
  `id_juego` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_confirmacion`),
  KEY `idx_fecha` (`fecha`,`id_hipodromo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Foto de auditoría de los boletos de ganador/place/show de una carrera.
-- Se escribe por posición: 17 columnas.
CREATE TABLE `ventas_auditoria` (
  `id_auditoria` bigint(20) NOT NULL AUTO_INCREMENT,
  `numero` bigint(20) NOT NULL DEFAULT '0',
  `carrera` int(11) NOT NULL DEFAULT '0',
  `caballo` int(11) NOT NULL DEFAULT '0',
  `monto` double NOT NULL DEFAULT '0',
  `taquilla` varchar(45) NOT NULL DEFAULT '',
  `grupo` varchar(45) NOT NULL DEFAULT '',
  `hora` varchar(15) NOT NULL DEFAULT '',
  `fecha` date NOT NULL DEFAULT '2020-01-01',
  `estatus` int(11) NOT NULL DEFAULT '0',
  `nu_boleto` varchar(15) NOT NULL DEFAULT '',
  `cobrado` double NOT NULL DEFAULT '0',
  `fecha_cobro` varchar(10) NOT NULL DEFAULT '',
  `id_juego` int(11) NOT NULL DEFAULT '0',
  `id_moneda` int(11) NOT NULL DEFAULT '0',
  `tablas` double NOT NULL DEFAULT '0',
  `puesto` int(11) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_auditoria`),
  KEY `idx_nu_boleto` (`nu_boleto`),
  KEY `idx_carrera` (`fecha`,`carrera`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Reportes
-- El balance por taquilla de un día pasado, y los boletos anulados de un centro y fecha.
ALTER TABLE `map_ventaspasadas` ADD KEY `idx_rep_taquilla` (`fecha`, `id_ch`, `id_usuario`);
ALTER TABLE `maex_ventaspasadas` ADD KEY `idx_rep_taquilla` (`fecha`, `id_ch`, `id_usuario`);
ALTER TABLE `bitacora` ADD KEY `idx_rep_centro` (`id_ch`, `fecha`);
ALTER TABLE `bitacora_exoticas` ADD KEY `idx_rep_centro` (`id_ch`, `fecha`);
-- Resultados de picks
-- El procesamiento marca y cuenta las combinaciones de un pick por tramo y marca, y une los
-- conteos a los boletos por número. ma_exoticas ya tiene (fecha, id_hipodromo, carrera, id_juego).
CREATE INDEX `idx_pks_tramo` ON `ma_pks2` (`id_hipodromo`, `fecha`, `carrera_inicio`, `carrera_final`, `ver`, `nu_boleto`);
CREATE INDEX `idx_pks_tramo` ON `ma_pks3` (`id_hipodromo`, `fecha`, `carrera_inicio`, `carrera_final`, `ver`, `nu_boleto`);
CREATE INDEX `idx_pks_tramo` ON `ma_pks4` (`id_hipodromo`, `fecha`, `carrera_inicio`, `carrera_final`, `ver`, `nu_boleto`);
CREATE INDEX `idx_pks_tramo` ON `ma_pks5` (`id_hipodromo`, `fecha`, `carrera_inicio`, `carrera_final`, `ver`, `nu_boleto`);
CREATE INDEX `idx_pks_tramo` ON `ma_pks6` (`id_hipodromo`, `fecha`, `carrera_inicio`, `carrera_final`, `ver`, `nu_boleto`);
-- Monitor de boletos
-- El monitor lista los boletos de una fecha del más nuevo al más viejo, filtrados por centro,
-- taquilla, carrera y estatus, y pagina por clave: cada índice termina, por la clave primaria
-- que InnoDB le añade, en id_exotica. Las tablas de picks se buscan por número de boleto y marca.
CREATE INDEX `idx_mon_fecha` ON `ma_exoticas` (`fecha`);
CREATE INDEX `idx_mon_centro_estatus` ON `ma_exoticas` (`fecha`, `id_ch`, `estatus`);
CREATE INDEX `idx_mon_centro_usuario` ON `ma_exoticas` (`fecha`, `id_ch`, `id_usuario`, `carrera`);
CREATE INDEX `idx_mon_carrera` ON `ma_exoticas` (`fecha`, `carrera`);
CREATE INDEX `idx_mon_estatus` ON `ma_exoticas` (`fecha`, `estatus`);
CREATE INDEX `idx_mon_boleto_ver` ON `ma_pks2` (`nu_boleto`, `ver`);
CREATE INDEX `idx_mon_boleto_ver` ON `ma_pks3` (`nu_boleto`, `ver`);
CREATE INDEX `idx_mon_boleto_ver` ON `ma_pks4` (`nu_boleto`, `ver`);
CREATE INDEX `idx_mon_boleto_ver` ON `ma_pks5` (`nu_boleto`, `ver`);
CREATE INDEX `idx_mon_boleto_ver` ON `ma_pks6` (`nu_boleto`, `ver`);
-- Operaciones del día
-- El archivo encuentra la fila de historia de una fila de trabajo por fecha y clave (la copia,
-- la puesta al día, la revisión antes de crear el día).
ALTER TABLE `map_ventaspasadas` ADD UNIQUE KEY `uq_dia_map_ventaspasadas` (`fecha`,`numero`);
ALTER TABLE `maex_ventaspasadas` ADD UNIQUE KEY `uq_dia_maex_ventaspasadas` (`fecha`,`id_exotica`);
ALTER TABLE `ma_pks2_old` ADD UNIQUE KEY `uq_dia_ma_pks2_old` (`fecha`,`id_sf`);
ALTER TABLE `ma_pks3_old` ADD UNIQUE KEY `uq_dia_ma_pks3_old` (`fecha`,`id_sf`);
ALTER TABLE `ma_pks4_old` ADD UNIQUE KEY `uq_dia_ma_pks4_old` (`fecha`,`id_sf`);
ALTER TABLE `ma_pks5_old` ADD UNIQUE KEY `uq_dia_ma_pks5_old` (`fecha`,`id_sf`);
ALTER TABLE `ma_pks6_old` ADD UNIQUE KEY `uq_dia_ma_pks6_old` (`fecha`,`id_sf`);
ALTER TABLE `ma_exactas_det_old` ADD UNIQUE KEY `uq_dia_ma_exactas_det_old` (`fecha`,`id_exactad`);
ALTER TABLE `ma_trifecta_det_old` ADD UNIQUE KEY `uq_dia_ma_trifecta_det_old` (`fecha`,`id_trifecta`);
ALTER TABLE `ma_sf_det_old` ADD UNIQUE KEY `uq_dia_ma_sf_det_old` (`fecha`,`id_sf`);
ALTER TABLE `ventas_general` ADD UNIQUE KEY `uq_dia_ventas_general` (`id_ch`,`fecha`);
-- Tablero del remate
-- Una fila de remate por caballo, carrera, fecha, centro e hipódromo: dos tableros que abren
-- una carrera a la vez crean un solo juego de filas. También sirve a las búsquedas por carrera
-- de los reportes del remate.
ALTER TABLE `carreras_remate` ADD UNIQUE KEY `uq_rem_caballo` (`fecha`,`id_ch`,`id_hipodromo`,`carrera`,`nu_caballo`);
-- Taquilla y datos maestros
-- Los nombres de acceso, de centro y de hipódromo y el número de un corredor en su carrera
-- son únicos; las ventanas siguen revisándolos antes para dar sus mensajes.
CREATE UNIQUE INDEX uq_taq_usuarios_usuario ON usuarios (usuario);
CREATE UNIQUE INDEX uq_taq_centroshipicos_ch ON centroshipicos (ch);
CREATE UNIQUE INDEX uq_taq_hipodromos_hipodromo ON hipodromos (hipodromo);
CREATE UNIQUE INDEX uq_taq_carreras_corredor ON carreras (fecha, id_hipodromo, carrera, nu_caballo);

-- Numeración de boletos
-- La clave de ma_exoticas viene de una secuencia: la venta la toma en su lectura (NEXT VALUE
-- FOR) y todo otro insert la nombra con NEXT VALUE FOR en su propia sentencia; la columna no
-- tiene valor por omisión (ver ma_principal.sql). La secuencia sigue de un día a otro (la de
-- ma_principal, en ma_principal.sql, se reinicia al crear el día). INCREMENT BY 0: en un
-- cluster Galera cada nodo avanza según auto_increment_increment desde su
-- auto_increment_offset. NOCACHE, como la de ma_principal: una caída no vuelve a dar un número.
CREATE SEQUENCE IF NOT EXISTS seq_ma_exoticas START WITH 1 INCREMENT BY 0 NOCACHE;
ALTER TABLE ma_exoticas MODIFY id_exotica bigint(20) NOT NULL;
