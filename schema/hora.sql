-- Business clock of Kesto Lane Int: keeps configuracion.hora at the server's time of
-- day, so that the race sale closer closes each race at its post time. Optional: load
-- it after schema/central.sql and turn the server's event scheduler on
-- (SET GLOBAL event_scheduler = ON, or start the server with --event-scheduler=ON).
-- The demo and the tests do not load it; they set hora themselves.
--   mariadb DB < schema/hora.sql
DROP EVENT IF EXISTS `hora_negocio`;
CREATE EVENT `hora_negocio` ON SCHEDULE EVERY 5 SECOND DO UPDATE `configuracion` SET `hora` = CURTIME();
