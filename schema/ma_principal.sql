-- The day's win/place/show tickets (Kesto Lane Int central database).
-- Creating the day runs "DROP TABLE IF EXISTS `ma_principal`" and then these
-- statements, and restarts the key sequence (ALTER SEQUENCE seq_ma_principal
-- RESTART, outside any transaction: neither DROP nor TRUNCATE resets it), so numero
-- starts again at 1 each business day. Load it after schema/central.sql. Written
-- positionally: 21 columns.
--
-- The key comes from the sequence: the sale takes it in its read (NEXT VALUE FOR)
-- and the column's default takes it for any other insert, so no row can take a
-- number the sequence hands out later. INCREMENT BY 0: on a Galera cluster each
-- node steps by auto_increment_increment from its own auto_increment_offset.
CREATE SEQUENCE IF NOT EXISTS `seq_ma_principal` START WITH 1 INCREMENT BY 0;
CREATE TABLE `ma_principal` (
  `numero` double NOT NULL DEFAULT (NEXT VALUE FOR `seq_ma_principal`),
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
-- The sales monitor sums one pool per horse of a race from this index alone (the balance
-- per clerk groups a centre's day by clerk through idx_mon_centro_usuario below).
CREATE INDEX `idx_adm_monitor` ON `ma_principal` (`fecha`, `id_hipodromo`, `carrera`, `caballo`, `win`, `place`, `showj`);
-- ticket monitor
-- The monitor lists a date's tickets newest first, filtered by centre, clerk, race and
-- status, and pages by key: each index ends, through the primary key InnoDB adds to it,
-- in numero.
CREATE INDEX `idx_mon_fecha` ON `ma_principal` (`fecha`);
CREATE INDEX `idx_mon_centro_estatus` ON `ma_principal` (`fecha`, `id_ch`, `estatus`);
CREATE INDEX `idx_mon_centro_usuario` ON `ma_principal` (`fecha`, `id_ch`, `id_usuario`, `carrera`);
CREATE INDEX `idx_mon_carrera` ON `ma_principal` (`fecha`, `carrera`);
CREATE INDEX `idx_mon_estatus` ON `ma_principal` (`fecha`, `estatus`);
