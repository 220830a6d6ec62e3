-- Reloj de negocio de Kesto Lane Int: mantiene configuracion.hora en la hora del día del
-- servidor, para que el cerrador de venta de carreras cierre cada carrera a su hora de
-- salida. Opcional: se carga después de schema/central.sql y se enciende el programador de
-- eventos del servidor (SET GLOBAL event_scheduler = ON, o arrancando el servidor con la
-- opción --event-scheduler=ON). La demostración y las pruebas no lo cargan; fijan hora
-- ellas mismas.
--   mariadb DB < schema/hora.sql
DROP EVENT IF EXISTS `hora_negocio`;
CREATE EVENT `hora_negocio` ON SCHEDULE EVERY 5 SECOND DO UPDATE `configuracion` SET `hora` = CURTIME();
