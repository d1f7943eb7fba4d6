/*
 * Converts a format between its structure in memory and INI text, and repairs column positions on
 * the way in. A load parses the whole file into a map, reads each setting with a default, then
 * normalises the positions of each data kind and collects what was put aside. A save builds the
 * full text first and replaces the file only once everything is written. The caller must fill
 * Donnees with the kinds and fields before loading, because only declared fields are looked up in
 * the file.
 */
#include "imports/texte/FormatsImportExport.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <map>
#include <set>

#include "foundation/Trace.h"
#include "imports/texte/VclImportExport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

void TFormatImportExport::ReinitialiserGeneral() {
    AvecEntete = true;
    Type = 2;
    Separateur = 9;
    ModeImport = 0;
    SeparateurGroupe = ' ';
}

// Fields are visited in declaration order, so the first one to claim a column keeps it: positions
// 3, 3, 300 become 3, 0, 0. The rejected value is recorded before it is cleared, so that the
// message can quote it.
void NormaliserPositionsFormat(TPositionsDonneeFormat& donnee, uint8_t direction, std::vector<TCorrectionFormat>* corrections) {
    std::set<int32_t> prises;
    for (TPositionChampFormat& c : donnee.Champs) {
        if (c.Position == 0) continue;
        const bool horsLimites = c.Position < 0 || c.Position > kNombreMaxChampsImport;
        if (horsLimites || prises.count(c.Position)) {
            if (corrections) corrections->push_back({donnee.Ident, donnee.Libelle, c.Ident, c.Position, !horsLimites});
            c.Position = 0;
            continue;
        }
        prises.insert(c.Position);
    }
    if (direction != 1) return;
    // The positions are unique by now, so the ordered map loses no field: for export 5, 2, 0, 9
    // becomes 2, 1, 0, 3.
    std::map<int32_t, TPositionChampFormat*> ordre;
    for (TPositionChampFormat& c : donnee.Champs)
        if (c.Position > 0) ordre[c.Position] = &c;
    int32_t rang = 0;
    for (auto& [p, c] : ordre) c->Position = ++rang;
}

namespace {

std::string MinusculesFormat(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

std::string NettoyerBordsFormat(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return s.substr(a, b - a);
}

// Sections and keys compared without case, as INI files are.
using IniFormat = std::map<std::string, std::map<std::string, std::string>>;

// A file that cannot be opened gives an empty map, so each later lookup falls back to its default.
// Keys met before any section header go under an empty section name, and two sections of the same
// name are merged.
IniFormat LireIniFormat(const std::string& fichier) {
    IniFormat ini;
    QFile f(win::ToQString(fichier));
    if (!f.open(QIODevice::ReadOnly)) return ini;
    const QByteArray tout = f.readAll();
    const std::string texte(tout.constData(), size_t(tout.size()));
    std::string section;
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = NettoyerBordsFormat(texte.substr(debut, fin - debut));
        debut = fin + 1;
        if (ligne.empty() || ligne[0] == ';') continue;
        if (ligne.front() == '[') {
            const size_t ferme = ligne.find(']');
            // A header without its closing bracket takes the rest of the line as its name.
            section = MinusculesFormat(ligne.substr(1, ferme == std::string::npos ? std::string::npos : ferme - 1));
            continue;
        }
        const size_t egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        const std::string cle = MinusculesFormat(NettoyerBordsFormat(ligne.substr(0, egal)));
        auto& valeurs = ini[section];
        // the first occurrence of a key is the one read
        if (!valeurs.count(cle)) valeurs[cle] = ligne.substr(egal + 1);
    }
    return ini;
}

const std::string* ValeurIniFormat(const IniFormat& ini, const std::string& section, const std::string& cle) {
    auto s = ini.find(MinusculesFormat(section));
    if (s == ini.end()) return nullptr;
    auto v = s->second.find(MinusculesFormat(cle));
    return v == s->second.end() ? nullptr : &v->second;
}

// The whole trimmed value must be a number: "12" gives 12, while "12a" or an empty value gives the
// default.
int64_t EntierIniFormat(const IniFormat& ini, const std::string& section, const std::string& cle, int64_t defaut) {
    const std::string* v = ValeurIniFormat(ini, section, cle);
    if (!v) return defaut;
    const std::string t = NettoyerBordsFormat(*v);
    int64_t n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
    // a number too long for the integers still names a column no line reaches
    if (erreur == std::errc::result_out_of_range && fin == t.data() + t.size()) return t[0] == '-' ? INT64_MIN : INT64_MAX;
    if (erreur != std::errc() || fin != t.data() + t.size() || t.empty()) return defaut;
    return n;
}

// Beyond the integers of the file format, a value counts as "huge" and is put aside.
int32_t PositionIniFormat(int64_t n) {
    // Clamping before the narrowing cast keeps a huge value huge. A plain cast could wrap it into
    // a small number that looks like a valid column; clamped, it is rejected by the normalisation
    // and reported.
    if (n > 2147483647) return 2147483647;
    if (n < -2147483647) return -2147483647;
    return int32_t(n);
}

} // namespace

bool SauverFormatImportExport(const std::string& fichier, const TFormatImportExport& format, std::string& raison) {
    std::string texte = "[General]\r\n";
    texte += "AvecEntete=" + std::string(format.AvecEntete ? "1" : "0") + "\r\n";
    texte += "Type=" + std::to_string(format.Type) + "\r\n";
    texte += "Separateur=" + std::to_string(format.Separateur) + "\r\n";
    texte += "ModeImport=" + std::to_string(format.ModeImport) + "\r\n";
    texte += "SeparateurGroupe=" + std::string(1, format.SeparateurGroupe) + "\r\n";
    for (const TPositionsDonneeFormat& d : format.Donnees) {
        // A kind of ident 4 whose field 2 sits in column 3 is written as "[Groupe4]" followed by
        // "Col2_0=3"; loading rebuilds the same names.
        texte += "[Groupe" + std::to_string(d.Ident) + "]\r\n";
        for (const TPositionChampFormat& c : d.Champs)
            texte += "Col" + std::to_string(c.Ident) + "_0=" + std::to_string(c.Position) + "\r\n";
    }
    QSaveFile f(win::ToQString(fichier));
    if (!f.open(QIODevice::WriteOnly)) {
        raison = win::FromQString(f.errorString());
        return false;
    }
    // A short write is cancelled so that an incomplete text never takes the place of the existing
    // file.
    if (f.write(texte.data(), qint64(texte.size())) != qint64(texte.size())) {
        raison = win::FromQString(f.errorString());
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        raison = win::FromQString(f.errorString());
        return false;
    }
    return true;
}

void ChargerFormatImportExport(const std::string& fichier, uint8_t direction, TFormatImportExport& format,
                               std::vector<TCorrectionFormat>& corrections) {
    corrections.clear();
    const IniFormat ini = LireIniFormat(fichier);
    // the general settings start from their defaults; the positions from what the caller declared
    format.ReinitialiserGeneral();
    const std::string g = "General";
    format.AvecEntete = EntierIniFormat(ini, g, "AvecEntete", format.AvecEntete ? 1 : 0) != 0;
    // Only the low byte is kept, as these fields hold one byte: 265 would read as 9.
    format.Type = uint8_t(EntierIniFormat(ini, g, "Type", format.Type) & 0xFF);
    format.Separateur = uint8_t(EntierIniFormat(ini, g, "Separateur", format.Separateur) & 0xFF);
    format.ModeImport = uint8_t(EntierIniFormat(ini, g, "ModeImport", format.ModeImport) & 0xFF);
    const std::string* sg = ValeurIniFormat(ini, g, "SeparateurGroupe");
    // A space is lost when the line is trimmed on reading, so the empty value it leaves is turned
    // back into a space. A value of several characters also gives a space.
    format.SeparateurGroupe = sg && sg->size() == 1 ? (*sg)[0] : ' ';
    for (TPositionsDonneeFormat& d : format.Donnees) {
        const std::string section = "Groupe" + std::to_string(d.Ident);
        for (TPositionChampFormat& c : d.Champs)
            c.Position = PositionIniFormat(EntierIniFormat(ini, section, "Col" + std::to_string(c.Ident) + "_0", c.Position));
        // Runs per kind, so two different kinds may use the same column.
        NormaliserPositionsFormat(d, direction, &corrections);
    }
}

std::string TexteEchecSauvegardeFormat(const std::string& fichier, const std::string& raison) {
    return FormaterTexte(TraduireCle("VclImportExportFormatNonEnregistre"), {fichier, raison});
}

std::string TexteCorrectionsFormat(const std::string& fichier, const std::vector<TCorrectionFormat>& corrections) {
    if (corrections.empty()) return {};
    std::string t = FormaterTexte(TraduireCle("VclImportExportFormatCorrige"), {fichier});
    for (const TCorrectionFormat& c : corrections) {
        t += "\r\n";
        t += FormaterTexte(TraduireCle(c.Double ? "VclImportExportFormatPositionDouble" : "VclImportExportFormatPositionHorsLimites"),
                           {c.Libelle, int64_t(c.Champ), int64_t(c.Position)});
    }
    return t;
}

} // namespace tvl
