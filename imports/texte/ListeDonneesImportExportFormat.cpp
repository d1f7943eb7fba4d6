/*
 * Parses INI text into an ordered list of sections, each holding an ordered list of key and value
 * pairs, and serves typed reads and writes on it. Charger hands the bytes it reads to
 * DefinirTexte, and Enregistrer writes what Texte builds from the list, so the comment lines of a
 * loaded file do not survive a save. Integers and booleans are stored as texts, and names are
 * compared without regard to ASCII case. SauverFormat and ChargerFormat use a temporary INI object
 * as the carrier between the disk and EcrireFormat or LireFormat.
 */
#include "imports/texte/ListeDonneesImportExportFormat.h"

#include <QSaveFile>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// Folds A to Z only, byte by byte: "Champ" equals "CHAMP", but an accented letter must match its
// exact bytes.
bool FormatMemesLettres(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto bas = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (bas(static_cast<unsigned char>(a[i])) != bas(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Trims control characters as well as spaces, which also removes the carriage return left when a
// CRLF text is split on line feeds. The unsigned cast keeps accented bytes from being negative and
// so taken for blanks.
std::string FormatSansBlancs(const std::string& s) {
    size_t d = 0, f = s.size();
    while (d < f && static_cast<unsigned char>(s[d]) <= ' ') ++d;
    while (f > d && static_cast<unsigned char>(s[f - 1]) <= ' ') --f;
    return s.substr(d, f - d);
}

} // namespace

bool TFichierIniFormat::Charger(const std::string& chemin) {
    sections_.clear();
    const std::string natif = win::NativePath(chemin);
    const int fd = ::open(natif.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    std::string octets;
    char tampon[65536];
    bool lu = true;
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0) {
            // A signal interrupted the read before it gave any byte, so it is tried again rather
            // than counted as a failure.
            if (errno == EINTR) continue;
            lu = false;
            break;
        }
        if (n == 0) break;
        octets.append(tampon, static_cast<size_t>(n));
    }
    ::close(fd);
    // A read that fails midway drops the bytes gathered so far: the sections stay empty rather
    // than half loaded.
    if (!lu) return false;
    DefinirTexte(octets);
    return true;
}

void TFichierIniFormat::DefinirTexte(const std::string& texte) {
    sections_.clear();
    Section* courante = nullptr;
    size_t debut = 0;
    // A last line without line feed sets debut to size + 1, which ends the loop. After a final
    // line feed, as in "a=1\n", debut equals the size and one more empty line is read and skipped.
    while (debut <= texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = FormatSansBlancs(texte.substr(debut, fin - debut));
        debut = fin + 1;
        if (ligne.empty() || ligne[0] == ';') continue;
        if (ligne.front() == '[') {
            const size_t ferme = ligne.find(']');
            // Without a closing bracket the name runs to the end of the line: "[Sens" and "[Sens]"
            // both give "Sens". Text after the bracket is ignored.
            const std::string nom = ligne.substr(1, (ferme == std::string::npos ? ligne.size() : ferme) - 1);
            courante = nullptr;
            for (Section& s : sections_)
                if (FormatMemesLettres(s.nom, nom)) courante = &s;
            // A header seen before reopens its section instead of adding a twin. The pointer stays
            // valid until the next header, since sections_ grows nowhere else in this loop.
            if (!courante) courante = &sections_.emplace_back(Section{nom, {}});
            continue;
        }
        const size_t egal = ligne.find('=');
        // Lines ahead of the first header and lines without an equals sign are dropped.
        if (!courante || egal == std::string::npos) continue;
        const std::string cle = FormatSansBlancs(ligne.substr(0, egal));
        bool remplace = false;
        // A repeated key takes the last value but keeps its first place and spelling. Only the key
        // is trimmed on both sides: "Nom = x" gives the key "Nom" and the value " x".
        for (auto& [c, v] : courante->valeurs)
            if (FormatMemesLettres(c, cle)) v = ligne.substr(egal + 1), remplace = true;
        if (!remplace) courante->valeurs.emplace_back(cle, ligne.substr(egal + 1));
    }
}

std::string TFichierIniFormat::Texte() const {
    std::string t;
    for (const Section& s : sections_) {
        t += "[" + s.nom + "]\r\n";
        for (const auto& [c, v] : s.valeurs) t += c + "=" + v + "\r\n";
        t += "\r\n";
    }
    return t;
}

bool TFichierIniFormat::Enregistrer(const std::string& chemin, std::string* raison) const {
    auto echec = [&](const QSaveFile& f) {
        if (raison) *raison = win::FromQString(f.errorString());
        return false;
    };
    // written beside, flushed to the disk and renamed over the path on commit
    QSaveFile f(win::ToQString(chemin));
    if (chemin.empty() || !f.open(QIODevice::WriteOnly)) return echec(f);
    const std::string texte = Texte();
    if (f.write(texte.data(), qint64(texte.size())) != qint64(texte.size())) {
        // The error text is copied before the cancel, so the caller gets the reason of the failed
        // write.
        echec(f);
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return echec(f);
    return true;
}

// The pointer leads into sections_ and holds only until the next load or write. Null means absent,
// which callers tell apart from a key with an empty value.
const std::string* TFichierIniFormat::Valeur(const std::string& section, const std::string& cle) const {
    for (const Section& s : sections_) {
        if (!FormatMemesLettres(s.nom, section)) continue;
        for (const auto& [c, v] : s.valeurs)
            if (FormatMemesLettres(c, cle)) return &v;
    }
    return nullptr;
}

int32_t TFichierIniFormat::LireEntier(const std::string& section, const std::string& cle, int32_t defaut) {
    const std::string* v = Valeur(section, cle);
    if (!v) return defaut;
    const std::string t = FormatSansBlancs(*v);
    int64_t n = 0;
    // from_chars refuses a leading plus sign, so it is stepped over: " +12 " reads as 12.
    const char* debut = t.data() + (!t.empty() && t[0] == '+' ? 1 : 0);
    const auto [fin, erreur] = std::from_chars(debut, t.data() + t.size(), n);
    // a whole integer too long for 32 bits still names a column no line reaches: kept at the bound,
    // so that the positions put it aside and say so; any other text keeps the default
    const bool entier = fin == t.data() + t.size() && debut != fin;
    // On overflow from_chars leaves n unchanged but still moves fin past the digits, so entier can
    // tell a pure number from one followed by other text.
    if (erreur == std::errc::result_out_of_range && entier)
        return t[0] == '-' ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    if (erreur != std::errc() || !entier) return defaut;
    // A number that fits 64 bits but not 32 is brought to the nearer bound: 3000000000 becomes
    // 2147483647.
    if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(n);
}

void TFichierIniFormat::EcrireEntier(const std::string& section, const std::string& cle, int32_t valeur) {
    EcrireChaine(section, cle, std::to_string(valeur));
}

bool TFichierIniFormat::LireBooleen(const std::string& section, const std::string& cle, bool defaut) {
    // Any integer other than zero is true. A word such as "true" is no integer and gives the
    // default.
    return LireEntier(section, cle, defaut ? 1 : 0) != 0;
}

void TFichierIniFormat::EcrireBooleen(const std::string& section, const std::string& cle, bool valeur) {
    EcrireChaine(section, cle, valeur ? "1" : "0");
}

std::string TFichierIniFormat::LireChaine(const std::string& section, const std::string& cle,
                                          const std::string& defaut) {
    const std::string* v = Valeur(section, cle);
    return v ? *v : defaut;
}

// A missing section or key is appended at the end; an existing key keeps its place and spelling
// and only changes value.
void TFichierIniFormat::EcrireChaine(const std::string& section, const std::string& cle, const std::string& valeur) {
    Section* cible = nullptr;
    for (Section& s : sections_)
        if (FormatMemesLettres(s.nom, section)) cible = &s;
    if (!cible) cible = &sections_.emplace_back(Section{section, {}});
    for (auto& [c, v] : cible->valeurs)
        if (FormatMemesLettres(c, cle)) {
            v = valeur;
            return;
        }
    cible->valeurs.emplace_back(cle, valeur);
}

bool TListeDonneesImportExport::SauverFormat(int32_t sens, const std::string& fichier, std::string* raison) {
    TFichierIniFormat ini;
    EcrireFormat(sens, ini);
    return ini.Enregistrer(fichier, raison);
}

bool TListeDonneesImportExport::ChargerFormat(int32_t sens, const std::string& fichier, bool* corrige,
                                              std::vector<TCorrectionFormat>* corrections) {
    if (corrections) corrections->clear();
    TFichierIniFormat ini;
    const bool lu = ini.Charger(fichier);
    // Runs even when the file could not be read, on an INI without sections, so each read then
    // returns its default. The result tells only whether the reading went well; corrections are
    // told through corrige and the list.
    const bool c = LireFormat(sens, ini, corrections);
    if (corrige) *corrige = c;
    return lu;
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
