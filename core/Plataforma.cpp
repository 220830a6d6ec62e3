/*
 * Finds the PC's MAC address and its public IPv4 address, and ends the program through a
 * replaceable function. ObtenerMac copies the system's interfaces into plain AdaptadorRed values
 * and leaves the choice to ElegirMac, which checks each candidate with NormalizarMac.
 * ObtenerIPPublica asks the services one by one through Gurl until ValidarIP accepts an answer. In
 * these lookups a failure comes back as an empty string.
 */
#include "core/Plataforma.h"

#include "core/Instalacion.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

bool esHexadecimal(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// Un servicio de dirección pública responde con pocos bytes; algo mucho más largo no es uno.
constexpr qint64 kMaximoRespuesta = 4096;

std::function<void()>& terminador()
{
    static std::function<void()> t;
    return t;
}

}  // namespace

QString NormalizarMac(QStringView direccion)
{
    const QStringView t = direccion.trimmed();
    // Six pairs of digits plus five separators make 17 characters, so longer hardware addresses
    // and undelimited ones stop here.
    if (t.size() != 17)
        return {};
    QString mac;
    mac.reserve(17);
    bool todoCeros = true;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // Positions 2, 5, 8, 11 and 14 hold the separators. Both ':' and '-' are accepted and
        // written as ':', so "00-1a-2b-3c-4d-5e" becomes "00:1A:2B:3C:4D:5E".
        if (i % 3 == 2) {
            if (c != u':' && c != u'-')
                return {};
            mac += u':';
            continue;
        }
        if (!esHexadecimal(c))
            return {};
        if (c != u'0')
            todoCeros = false;
        mac += c.toUpper();
    }
    return todoCeros ? QString() : mac;
}

QString ElegirMac(QList<AdaptadorRed> adaptadores)
{
    std::sort(adaptadores.begin(), adaptadores.end(), [](const AdaptadorRed& a, const AdaptadorRed& b) {
        // The name breaks ties between equal indices, so the choice doesn't depend on the order in
        // which the adapters arrived.
        return a.indice != b.indice ? a.indice < b.indice : a.nombre < b.nombre;
    });
    // Walks the sorted list backwards: with eth0 at index 2 and wlan0 at index 3, both usable,
    // wlan0 wins. If its address is invalid, the search goes on to eth0.
    for (auto it = adaptadores.crbegin(); it != adaptadores.crend(); ++it) {
        if (!it->activo || it->bucle || !it->conIp)
            continue;
        const QString mac = NormalizarMac(it->direccion);
        if (!mac.isEmpty())
            return mac;
    }
    return {};
}

QString ObtenerMac()
{
    QList<AdaptadorRed> adaptadores;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        AdaptadorRed a;
        a.indice = i.index();
        a.nombre = i.name();
        a.direccion = i.hardwareAddress();
        a.activo = i.flags().testFlag(QNetworkInterface::IsUp);
        a.bucle = i.flags().testFlag(QNetworkInterface::IsLoopBack) || i.type() == QNetworkInterface::Loopback;
        a.conIp = !i.addressEntries().isEmpty();
        adaptadores.append(a);
    }
    return ElegirMac(std::move(adaptadores));
}

bool ValidarIP(QStringView texto)
{
    const QList<QStringView> partes = texto.split(u'.');
    if (partes.size() != 4)
        return false;
    for (const QStringView parte : partes) {
        if (parte.isEmpty() || parte.size() > 3)
            return false;
        int valor = 0;
        for (const QChar c : parte) {
            if (!esDigito(c))
                return false;
            // Three digits at most keep valor within 999, so it can't overflow. "256" goes 2, 25,
            // 256 and is rejected below; leading zeros such as "001" pass.
            valor = valor * 10 + (c.unicode() - u'0');
        }
        if (valor > 255)
            return false;
    }
    return true;
}

QString Gurl(const QString& direccion, std::chrono::milliseconds espera)
{
    const QUrl url(direccion.trimmed(), QUrl::StrictMode);
    if (!EsDireccionWeb(url))
        return {};

    QNetworkAccessManager red;
    red.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkRequest pedido(url);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("KestoLaneInt/10154"));
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Follows redirects, except from https down to http.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    // Declared after red, so the reply is destroyed before the manager that created it.
    const std::unique_ptr<QNetworkReply> respuesta(red.get(pedido));
    QEventLoop bucle;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(respuesta.get(), &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    QObject::connect(&limite, &QTimer::timeout, &bucle, &QEventLoop::quit);
    // Stops waiting as soon as the body passes the limit, instead of downloading the rest.
    QObject::connect(respuesta.get(), &QNetworkReply::readyRead, &bucle, [&respuesta, &bucle] {
        if (respuesta->bytesAvailable() > kMaximoRespuesta)
            bucle.quit();
    });
    limite.start(espera);
    // A reply that is already finished won't emit finished again, and the loop would sit until the
    // timer fired. User input is held back meanwhile, so a click can't start another action in the
    // middle of this call.
    if (!respuesta->isFinished())
        bucle.exec(QEventLoop::ExcludeUserInputEvents);

    // Reached after completion, timeout or excess size. The size is checked again because the loop
    // may have ended, or never started, without the readyRead check stopping it.
    if (!respuesta->isFinished() || respuesta->bytesAvailable() > kMaximoRespuesta) {
        respuesta->abort();
        return {};
    }
    if (respuesta->error() != QNetworkReply::NoError)
        return {};
    QByteArray cuerpo = respuesta->readAll();
    cuerpo.removeIf([](char c) { return c == '\0'; });
    return QString::fromUtf8(cuerpo);
}

QString ObtenerIPPublica(const QStringList& servicios, std::chrono::milliseconds espera)
{
    for (const QString& servicio : servicios) {
        const QString respuesta = Gurl(servicio, espera).trimmed();
        if (ValidarIP(respuesta))
            return respuesta;
    }
    return {};
}

QString ObtenerIPPublica() { return ObtenerIPPublica(InstalacionActual().ServiciosDireccionPublica); }

bool EsDireccionWeb(const QUrl& direccion)
{
    if (!direccion.isValid() || direccion.isRelative() || direccion.host().isEmpty())
        return false;
    const QString esquema = direccion.scheme().toLower();
    return esquema == u"http" || esquema == u"https";
}

void TerminarPrograma()
{
    // An empty function means nobody replaced the action, so the event loop exits with code 0.
    if (terminador())
        terminador()();
    else
        QCoreApplication::exit(0);
}

void FijarTerminarPrograma(std::function<void()> t) { terminador() = std::move(t); }
