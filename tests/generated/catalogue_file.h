#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kestrum::testing {

// One message of a Qt Linguist catalogue as the tests read it.
struct CatalogueMessage {
    QString id;
    QString source;
    QString translation;
    bool unfinished = false;
    QStringList argumentKinds; // from <extra-kestrum-args>
};

struct CatalogueFile {
    QList<CatalogueMessage> messages; // in file order
    QMap<QString, CatalogueMessage> byId;
    QString error; // empty when the file was read
};

CatalogueFile readCatalogue(const QString &path);
CatalogueFile parseCatalogue(const QByteArray &xml);

// The repository's root folder (tests run from the build tree).
QString repositoryRoot();

// The placeholder numbers a text uses: "%2 of %1" gives {1, 2}.
QSet<int> placeholdersOf(const QString &text);

// Problems of a pair of catalogues: English messages whose placeholders do not
// match their argument kinds, and translated messages whose placeholders
// differ from the English ones. One line per problem.
QStringList placeholderProblems(const CatalogueFile &english, const CatalogueFile &translated);

// Messages that the Korean catalogue leaves to English on purpose: they have
// no Korean entry, so the Korean interface shows their English texts.
const QSet<QString> &koreanEnglishFallback();

// Problems of a translated catalogue's coverage: English messages without a
// finished, non-empty translation that are not on the fallback list, and
// fallback messages that do have a translation (the list is out of date).
// One line per problem.
QStringList coverageProblems(const CatalogueFile &english, const CatalogueFile &translated,
                             const QSet<QString> &fallback);

// Problems of one source file: a text id used through qtTrId/qsTrId or an
// accessor S::current().<id>() that the catalogue lacks, and ids that are not
// written out (they cannot be checked). One "file:line: ..." line per problem.
QStringList unknownKeyProblems(const QString &fileName, const QString &text, const QSet<QString> &ids);

} // namespace kestrum::testing
