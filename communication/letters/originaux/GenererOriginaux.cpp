// Writes the delivered templates: each source becomes a ".COU" of its name, the version 9 header
// then the RTF, read-only, in the folder given.
//   generer_originaux <folder> <source.lettre>...
// A source is UTF-8 text: "key: value" lines (libelle, categorie, entete, cadre), a line "---",
// then one line per paragraph: "> " indented to the window envelope's frame (110 mm from the
// page's edge), "! " bold, "= " a centred title, an empty line an empty paragraph. Tokens and
// block markers are written as in a template.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <string>

#include "communication/letters/FichiersCourrier.h"
#include "platform/windows/CodePages.h"

namespace {

// A4 with 2.5 cm at the sides and 2 cm at the top and bottom, Arial 11.
constexpr const char* kDebutRtfOriginal =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\paperw11906\\paperh16838\\margl1418\\margr1418\\margt1134\\margb1134\n";

// The text in 1252 RTF; nothing when a character has no 1252 byte.
std::optional<std::string> TexteRtfOriginal(const QString& texte) {
    std::string o;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            o += '\\';
            o += static_cast<char>(u);
        } else if (u == '\t') {
            o += "\\tab ";
        } else if (u >= 32 && u < 128) {
            o += static_cast<char>(u);
        } else {
            const std::optional<unsigned char> b = tvl::win::Utf16ToChar1252(u);
            if (!b || u < 32) return std::nullopt;
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", *b);
            o += hex;
        }
    }
    return o;
}

// One line of the body: its first character may say how the paragraph is laid out.
std::optional<std::string> ParagrapheOriginal(const QString& ligne) {
    QString texte = ligne;
    std::string debut = "\\pard\\plain\\f0\\fs22\\sa120 ", fin = "\\par\n";
    if (ligne.startsWith(QLatin1String("> "))) {
        debut = "\\pard\\plain\\f0\\fs22\\li4819 ";
        texte = ligne.mid(2);
    } else if (ligne.startsWith(QLatin1String("! "))) {
        debut = "\\pard\\plain\\f0\\fs22\\sa120\\b ";
        texte = ligne.mid(2);
    } else if (ligne.startsWith(QLatin1String("= "))) {
        debut = "\\pard\\plain\\f0\\fs28\\qc\\sa240\\b ";
        texte = ligne.mid(2);
    } else if (ligne.isEmpty()) {
        debut = "\\pard\\plain\\f0\\fs22 ";
    }
    const std::optional<std::string> t = TexteRtfOriginal(texte);
    if (!t) return std::nullopt;
    return debut + *t + fin;
}

bool Echec(const QString& source, const char* raison) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(source), raison);
    return false;
}

bool GenererOriginal(const QString& dossier, const QString& source) {
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return Echec(source, "unreadable");
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    tvl::EnteteCourrier e;
    e.LettreTypeUtilisateur = 0;
    e.DateTampon = 0;  // pairs with the records the base makes for the delivered templates
    qsizetype i = 0;
    bool libelle = false, categorie = false;
    for (; i < lignes.size() && lignes[i] != QLatin1String("---"); ++i) {
        const QString cle = lignes[i].section(QLatin1Char(':'), 0, 0).trimmed();
        const QString valeur = lignes[i].section(QLatin1Char(':'), 1).trimmed();
        bool ok = true;
        if (cle == QLatin1String("libelle")) {
            const std::optional<std::string> l = tvl::win::Utf8ToCp1252(valeur.toStdString());
            if (!l || l->size() > 20 || l->find('?') != std::string::npos) return Echec(source, "label not 1252 or too long");
            e.LibelleLettreType = *l;
            libelle = true;
        } else if (cle == QLatin1String("categorie")) {
            const int c = valeur.toInt(&ok);
            if (!ok || c < 0 || c > 19) return Echec(source, "category out of 0 to 19");
            e.Categorie = static_cast<uint8_t>(c);
            categorie = true;
        } else if (cle == QLatin1String("entete")) {
            e.EnteteEtablissement = valeur == QLatin1String("1") ? 1 : 0;
        } else if (cle == QLatin1String("cadre")) {
            e.CadreAdresse = valeur == QLatin1String("1") ? 1 : 0;
        } else if (!cle.isEmpty()) {
            return Echec(source, "unknown key");
        }
    }
    if (i == lignes.size() || !libelle || !categorie) return Echec(source, "label, category or --- missing");
    std::string rtf = kDebutRtfOriginal;
    for (++i; i < lignes.size(); ++i) {
        if (i == lignes.size() - 1 && lignes[i].isEmpty()) break;
        const std::optional<std::string> p = ParagrapheOriginal(lignes[i]);
        if (!p) return Echec(source, "a character has no 1252 byte");
        rtf += *p;
    }
    rtf += "}";
    const QString cible = dossier + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QStringLiteral(".COU");
    // Never written by the program: read-only, so replaced by removing first.
    QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(cible);
    QFile sortie(cible);
    const QByteArray octets = QByteArray::fromStdString(tvl::EcrireEnteteCourrier(e) + rtf);
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(octets) != octets.size() || !sortie.flush()) return Echec(cible, "not written");
    sortie.close();
    return sortie.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther) || Echec(cible, "not made read-only");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "generer_originaux <folder> <source.lettre>...\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int i = 2; i < argc; ++i) ok = GenererOriginal(dossier, QString::fromLocal8Bit(argv[i])) && ok;
    return ok ? 0 : 1;
}
