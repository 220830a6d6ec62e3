/*
 * Classifies an SQL text by its first word, without parsing the rest. saltarPrefijo() finds where
 * the statement starts, PrimeraPalabra() cuts out the word in capitals, and the two predicates
 * look it up in fixed lists, so a text with no leading word matches neither.
 */
#include "core/db/TipoSentencia.h"

#include <initializer_list>

namespace {

// Salta espacios, comentarios y paréntesis de apertura desde `i`.
qsizetype saltarPrefijo(QStringView sql, qsizetype i)
{
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace() || c == u'(') {
            ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype fin = sql.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed comment swallows the rest of the text, and the first word then comes out
            // empty.
            i = fin < 0 ? n : fin + 2;
        } else if (c == u'#' || (c == u'-' && i + 2 < n && sql[i + 1] == u'-' && sql[i + 2].isSpace())) {
            // "--" counts only with whitespace after it; in "--1" the scan stops at the first
            // minus sign.
            const qsizetype fin = sql.indexOf(u'\n', i);
            i = fin < 0 ? n : fin + 1;
        } else {
            break;
        }
    }
    return i;
}

bool esUna(const QString& palabra, std::initializer_list<const char*> palabras)
{
    for (const char* p : palabras)
        if (palabra == QLatin1String(p))
            return true;
    return false;
}

}  // namespace

QString PrimeraPalabra(QStringView sql)
{
    const qsizetype inicio = saltarPrefijo(sql, 0);
    qsizetype fin = inicio;
    while (fin < sql.size() && (sql[fin].isLetter() || sql[fin] == u'_'))
        ++fin;
    return sql.mid(inicio, fin - inicio).toString().toUpper();
}

bool EsLectura(QStringView sql)
{
    // RETURNING is searched for in the whole text, so a SELECT that merely mentions it is not
    // reported as a read.
    return esUna(PrimeraPalabra(sql), {"SELECT", "WITH", "SHOW", "VALUES", "TABLE", "DESCRIBE", "DESC"})
        && !sql.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive);
}

bool CambiaTablas(QStringView sql)
{
    return esUna(PrimeraPalabra(sql), {"TRUNCATE", "DROP", "CREATE", "ALTER", "RENAME"});
}
