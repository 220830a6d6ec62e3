// Qué textos son lecturas (las que se repiten en una conexión nueva cuando la suya resultó
// muerta) y cuáles cambian tablas, mirados como los mira el servidor.

#include "core/db/TipoSentencia.h"

#include <gtest/gtest.h>

namespace {

// One statement with the three answers expected for it. The first word is compared exactly, so it
// is written in upper case even when the SQL is not: "  select * from configuracion" expects
// "SELECT".
struct Caso {
    const char* sql;
    const char* primera;
    bool lectura;
    bool cambiaTablas;
};

const Caso kCasos[] = {
    {"SELECT 1", "SELECT", true, false},
    {"  select * from configuracion", "SELECT", true, false},
    {"(SELECT numero FROM ma_principal WHERE nu_boleto = ?) UNION ALL (SELECT numero FROM map_ventaspasadas)",
     "SELECT", true, false},
    {"((SELECT 1))", "SELECT", true, false},
    {"\n\t( SELECT 1 )", "SELECT", true, false},
    {"WITH t AS (SELECT 1 AS a) SELECT a FROM t", "WITH", true, false},
    {"with recursive n (i) as (select 1) select i from n", "WITH", true, false},
    {"/* busqueda */ SELECT 1", "SELECT", true, false},
    {"-- busqueda\nSELECT 1", "SELECT", true, false},
    {"# busqueda\n(SELECT 1)", "SELECT", true, false},
    {"SHOW PROCESSLIST", "SHOW", true, false},
    {"VALUES (1), (2)", "VALUES", true, false},
    {"DESCRIBE ma_principal", "DESCRIBE", true, false},
    {"INSERT INTO t (a) VALUES (1)", "INSERT", false, false},
    {"INSERT INTO t (a) SELECT 1", "INSERT", false, false},
    {"INSERT INTO t (a) VALUES (1) RETURNING a", "INSERT", false, false},
    {"UPDATE ma_principal SET estatus = 2", "UPDATE", false, false},
    {"DELETE FROM t", "DELETE", false, false},
    {"/* SELECT */ DELETE FROM t", "DELETE", false, false},
    {"START TRANSACTION", "START", false, false},
    {"KILL CONNECTION ?", "KILL", false, false},
    {"TRUNCATE TABLE ma_principal", "TRUNCATE", false, true},
    {"  drop table if exists t", "DROP", false, true},
    {"/* otra */ ALTER SEQUENCE seq_ma_principal RESTART", "ALTER", false, true},
    {"CREATE TABLE t (a INT)", "CREATE", false, true},
    {"RENAME TABLE a TO b", "RENAME", false, true},
    {"", "", false, false},
    {"/* sin fin", "", false, false},
    {"-1", "", false, false},
};

TEST(TipoSentencia, LecturasYCambiosDeTablasPorSuPrimeraPalabra)
{
    for (const Caso& c : kCasos) {
        // Latin-1 maps byte by byte, which is enough while the table holds plain ASCII; accented
        // text in UTF-8 would come out garbled.
        const QString sql = QString::fromLatin1(c.sql);
        // EXPECT lets the remaining rows run after a mismatch, and the SQL printed with it tells
        // which row failed.
        EXPECT_EQ(PrimeraPalabra(sql), QLatin1String(c.primera)) << c.sql;
        EXPECT_EQ(EsLectura(sql), c.lectura) << c.sql;
        EXPECT_EQ(CambiaTablas(sql), c.cambiaTablas) << c.sql;
    }
}

}  // namespace
