#pragma once

// Lo que comparten los programas de medida de la venta: el servidor privado, una base propia
// creada de nuevo con el esquema, el reloj y las rondas que se turnan dos caminos.

#include "core/Conexiones.h"
#include "core/db/Guion.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <vector>

namespace bench {

// El valor de la variable de entorno, u omision si no es un entero mayor que cero.
inline int Entorno(const char* nombre, int omision)
{
    const int v = qEnvironmentVariableIntValue(nombre);
    return v > 0 ? v : omision;
}

// El puerto del servidor privado: KESTO_BENCH_DB_PORT (3409 si no está).
inline int PuertoServidor() { return Entorno("KESTO_BENCH_DB_PORT", 3409); }

// La base dada del servidor en 127.0.0.1:puerto (el privado si no se dice), cuenta kesto.
inline Instalacion Servidor(const QString& base, int puerto = PuertoServidor())
{
    Instalacion d;
    d.ServidorCentral = QStringLiteral("127.0.0.1");
    d.PuertoCentral = puerto;
    d.CuentaCentral = QStringLiteral("kesto");
    d.ClaveCentral = QStringLiteral("kesto");
    d.BaseCentral = base;
    return d;
}

// La cadena de la base dada, con los límites de las operaciones largas: los bancos llenan sus
// días con sentencias de cientos de miles de filas (más que el límite de la taquilla), y un
// servidor que deja de responder igual falla la medida en vez de detenerla para siempre.
inline QString Cadena(const QString& base, int puerto = PuertoServidor())
{
    return CadenaOperacionLarga(ConstruirCadenaCentral(Servidor(base, puerto)));
}

inline Conexion Conectar(const QString& base, int puerto = PuertoServidor())
{
    Conexion c;
    c.abrir(Cadena(base, puerto));
    return c;
}

// La base, borrada si estaba y creada vacía (latin1), con los guiones de schema/ dados en
// su orden, en el servidor del puerto; devuelve la conexión abierta en ella.
inline Conexion CrearBase(const QString& base, std::initializer_list<const char*> guiones,
                          int puerto = PuertoServidor())
{
    {
        Conexion raiz = Conectar(QStringLiteral("mysql"), puerto);
        raiz.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(base));
        raiz.ejecutar(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET latin1").arg(base));
    }
    Conexion c = Conectar(base, puerto);
    for (const char* guion : guiones)
        EjecutarGuion(c, QStringLiteral(KESTO_SOURCE_DIR "/schema/") + QLatin1String(guion));
    return c;
}

// El día de negocio de los bancos de venta (2026-12-20, 13:47:30) y su carrera 2 de
// GULFSTREAM PARK (1) con `caballos` caballos a la venta, en una base recién creada.
inline void CarreraDeVenta(Conexion& c, int caballos)
{
    c.ejecutar(QStringLiteral("DELETE FROM configuracion"));
    c.ejecutar(QStringLiteral("INSERT INTO configuracion (id_configuracion, fecha, hora, dias, cab_max, topeboleto, "
                              "factor) VALUES (1, '2026-12-20', '13:47:30', 30, 14, 5000, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) "
                              "VALUES (1, 'GULFSTREAM PARK', 1, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, hora, carrera, caballo, nu_caballo, id_hipodromo, venta) "
                              "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "SELECT '2026-12-20', '14:05:00', 2, CONCAT('CABALLO ', i), i, 1, 1 FROM n"),
               {caballos});
}

inline void BorrarBase(const QString& base, int puerto = PuertoServidor())
{
    Conexion raiz = Conectar(QStringLiteral("mysql"), puerto);
    raiz.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(base));
}

inline double Segundos(const std::function<void()>& trabajo)
{
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// El mejor tiempo de cada uno de dos caminos.
struct Mejores {
    double primero = 1e300;
    double segundo = 1e300;
};

// Los tiempos de dos caminos medidos en rondas alternadas, ronda a ronda.
struct Alternados {
    std::vector<double> primero;
    std::vector<double> segundo;

    static double mediana(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    double medianaPrimero() const { return mediana(primero); }
    double medianaSegundo() const { return mediana(segundo); }
    // La mediana de las razones primero ÷ segundo de cada ronda: los dos tiempos de una ronda
    // se midieron uno junto al otro, con la misma carga de la máquina.
    double medianaRazon() const
    {
        std::vector<double> r;
        for (std::size_t i = 0; i < primero.size() && i < segundo.size(); ++i)
            r.push_back(primero[i] / segundo[i]);
        return mediana(r);
    }
};

// Los dos caminos se turnan el primer lugar de cada ronda, cada uno tras vaciar(): el tiempo de
// cada ronda.
inline Alternados RondasAlternadas(int rondas, const std::function<void()>& vaciar,
                                   const std::function<void()>& primero, const std::function<void()>& segundo)
{
    Alternados a;
    for (int r = 0; r < rondas; ++r) {
        double p = 0;
        double q = 0;
        const auto unPrimero = [&] {
            vaciar();
            p = Segundos(primero);
        };
        const auto unSegundo = [&] {
            vaciar();
            q = Segundos(segundo);
        };
        if (r % 2 == 0) {
            unPrimero();
            unSegundo();
        } else {
            unSegundo();
            unPrimero();
        }
        a.primero.push_back(p);
        a.segundo.push_back(q);
    }
    return a;
}

// Los dos caminos se turnan el primer lugar de cada ronda, cada uno tras vaciar(); de cada uno,
// su mejor ronda.
inline Mejores MejoresAlternados(int rondas, const std::function<void()>& vaciar,
                                 const std::function<void()>& primero, const std::function<void()>& segundo)
{
    const Alternados a = RondasAlternadas(rondas, vaciar, primero, segundo);
    Mejores m;
    for (const double t : a.primero)
        m.primero = std::min(m.primero, t);
    for (const double t : a.segundo)
        m.segundo = std::min(m.segundo, t);
    return m;
}

}  // namespace bench
