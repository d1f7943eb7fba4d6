/*
 * Turns a text source into column handler calls, and the owner's records into text lines or a
 * dBase table, both over one list of declared columns. Importer decodes the source into texte_,
 * walks it once looking for refusals, then walks it again with the same extractor and raises the
 * events. Exporter asks for records through EnregistrementSuivant and lets ConstruireLigne call
 * the column handlers, or hands the loop to the dBase writer. An export needs its columns declared
 * beforehand, while an import may gain some during the run. The outcome is left in Erreur.
 */
#include "imports/texte/VclImportExport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/RemplacementFichier.h"
#include "tables/EcritureDBase.h"

namespace tvl {

TVyxFichierImportExport::~TVyxFichierImportExport() = default;

// Both slash kinds count as folder separators, and a name that ends with one gives an empty text.
std::string TVyxFichierImportExport::NomFichierCourt() const {
    const size_t p = nomFichier_.find_last_of("/\\");
    return p == std::string::npos ? nomFichier_ : nomFichier_.substr(p + 1);
}

// Gives back the new column's number, counted from 1. Adding a column can move the whole vector,
// so a reference obtained from Colonne must not be kept across this call.
int32_t TVyxFichierImportExport::AjouterColonne(const std::string& nom, int32_t typeValeur, int32_t largeur, int32_t donnee,
                                               TTraitementColonne traitement) {
    TColonneImportExport c;
    c.Numero = NombreColonnes() + 1;
    c.Nom = nom.substr(0, 255);
    c.TypeValeur = typeValeur;
    c.Largeur = largeur;
    c.Donnee = donnee;
    c.Traitement = traitement;
    colonnes_.push_back(std::move(c));
    return NombreColonnes();
}

// Appends to `resultat` without clearing it, so the caller decides what comes before. With a
// separator the last value is followed by one too: a and b with ";" add "a;b;".
void TVyxFichierImportExport::JoindreValeurs(const std::vector<std::string>& valeurs, const std::vector<int32_t>& largeurs,
                                             std::string& resultat) const {
    if (valeurs.empty() || valeurs.size() != largeurs.size()) return;
    for (size_t i = 0; i < valeurs.size(); ++i) {
        if (!separateur_.empty()) {
            resultat += valeurs[i] + separateur_;
            continue;
        }
        // A negative width becomes 0 and writes nothing; with a width of 5, "ab" gains three
        // spaces and "abcdefg" becomes "abcde".
        const size_t l = size_t(std::clamp(largeurs[i], 0, kZoneValeurExport));
        std::string v = valeurs[i].substr(0, l);
        v.resize(l, ' ');
        resultat += v;
    }
}

namespace {

// Counts the line ends before `fin`, a CR LF pair only on its LF. For "a", CR, LF, "b", NUL, the
// NUL is at position 4 and the answer is 2.
int32_t LigneDePositionImport(const std::u16string& texte, size_t fin) {
    int32_t ligne = 1;
    for (size_t i = 0; i < fin && i < texte.size(); ++i) {
        if (texte[i] == u'\n') ++ligne;
        else if (texte[i] == u'\r' && (i + 1 >= texte.size() || texte[i + 1] != u'\n')) ++ligne;
    }
    return ligne;
}

// Looks for the NUL before converting, so the line is counted on the source characters; on false
// `texte` is left as it was.
bool Utf16SansNulImport(const std::u16string& w, std::string& texte, int32_t& ligneNul) {
    const size_t nul = w.find(u'\0');
    if (nul != std::u16string::npos) {
        ligneNul = LigneDePositionImport(w, nul);
        return false;
    }
    texte = win::Utf16ToCp1252(w);
    return true;
}

} // namespace

// The order of the tests matters: the marks come first because UTF-16 holds a zero byte in each
// plain ASCII character, which the NUL test on raw bytes would refuse.
bool DecoderTexteImport(const std::string& octets, std::string& texte, int32_t& ligneNul) {
    texte.clear();
    ligneNul = 0;
    auto commence = [&](std::string_view marque) { return octets.size() >= marque.size() && octets.compare(0, marque.size(), marque) == 0; };
    if (commence("\xEF\xBB\xBF")) {
        const std::string_view reste(octets.data() + 3, octets.size() - 3);
        // A malformed sequence after the mark gives '?' for its bytes rather than a refusal.
        const QString q = QString::fromUtf8(reste.data(), qsizetype(reste.size()));
        return Utf16SansNulImport(q.toStdU16String(), texte, ligneNul);
    }
    if (commence("\xFF\xFE") || commence("\xFE\xFF")) {
        // The mark gives the byte order: after FF FE the bytes 41 00 make 0041, and after FE FF
        // the same character is written 00 41.
        const bool grosBout = octets[0] == '\xFE';
        std::u16string w;
        w.reserve(octets.size() / 2);
        // An odd last byte cannot be a character: it is dropped.
        for (size_t i = 2; i + 1 < octets.size(); i += 2) {
            const auto a = static_cast<unsigned char>(octets[i]), b = static_cast<unsigned char>(octets[i + 1]);
            w.push_back(static_cast<char16_t>(grosBout ? (a << 8 | b) : (b << 8 | a)));
        }
        return Utf16SansNulImport(w, texte, ligneNul);
    }
    const size_t nul = octets.find('\0');
    if (nul != std::string::npos) {
        // 1252 has one byte per character, so the byte position of the NUL is also its position in
        // the converted text.
        ligneNul = LigneDePositionImport(win::Cp1252ToUtf16(std::string_view(octets).substr(0, nul)), nul);
        return false;
    }
    // Pure ASCII reads the same in UTF-8 and in 1252, so it needs no conversion.
    const bool ascii = std::all_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // The bytes C3 A9 become the single byte E9, while an E9 followed by a comma is malformed
    // UTF-8 and leaves the whole text taken as 1252.
    if (!ascii) {
        // What a spreadsheet writes without a mark: taken as UTF-8 only when every sequence is well formed.
        if (std::optional<std::string> converti = win::Utf8ToCp1252(octets)) {
            texte = std::move(*converti);
            return true;
        }
    }
    texte = octets;
    return true;
}

// Setting Erreur here is what lets Decouper tell a refusal from the plain end of the text, as
// ExtraireEnregistrement answers false for both.
void TVyxFichierImport::Refuser(const char* cle, int32_t ligne) {
    cleRefus_ = cle;
    ligneRefus_ = ligne;
    Erreur = ieContenuRefuse;
}

// Source and the file name are read at the time of the call, so the text must be asked for before
// the owner changes them for another run.
std::string TVyxFichierImport::TexteRefus() const {
    if (cleRefus_.empty()) return {};
    const std::string source = Source == 1 ? TraduireCle("VclImportExportPressePapiers") : NomFichier();
    if (ligneRefus_ > 0) return FormaterTexte(TraduireCle(cleRefus_), {source, int64_t(ligneRefus_)});
    return FormaterTexte(TraduireCle(cleRefus_), {source});
}

// Fills texte_ or answers false with Erreur set. An empty file is accepted and gives a run without
// records, whereas an empty clipboard counts as an absent source.
bool TVyxFichierImport::LireSource() {
    std::string octets;
    if (Source == 0) {
        QFile fichier(win::ToQString(NomFichier()));
        if (NomFichier().empty() || !fichier.exists()) {
            Erreur = ieSourceAbsente;
            return false;
        }
        if (!fichier.open(QIODevice::ReadOnly)) {
            Erreur = ieOuvertureImpossible;
            return false;
        }
        // The size is looked at before anything is read: a huge file is never loaded.
        if (fichier.size() > kTailleMaxSourceImport) {
            Refuser("VclImportExportRefusTaille", 0);
            return false;
        }
        // read with a bound too: a device or a file still growing has no size to trust
        const QByteArray lus = fichier.read(kTailleMaxSourceImport + 1);
        if (fichier.error() != QFileDevice::NoError) {
            Erreur = ieOuvertureImpossible;
            return false;
        }
        // The read asked for one byte more than the limit, so a source of exactly the limit passes
        // and a longer one shows itself by that extra byte.
        if (int64_t(lus.size()) > kTailleMaxSourceImport) {
            Refuser("VclImportExportRefusTaille", 0);
            return false;
        }
        octets.assign(lus.constData(), size_t(lus.size()));
        int32_t ligneNul = 0;
        if (!DecoderTexteImport(octets, texte_, ligneNul)) {
            Refuser("VclImportExportRefusNul", ligneNul);
            return false;
        }
        return true;
    }
    QClipboard* pp = QGuiApplication::clipboard();
    const QString q = pp ? pp->text() : QString();
    if (q.isEmpty()) {
        Erreur = ieSourceAbsente;
        return false;
    }
    // Qt hands the clipboard over as UTF-16, so the limit is counted here in 16-bit units rather
    // than bytes, and no encoding has to be recognised.
    if (int64_t(q.size()) > kTailleMaxSourceImport) {
        Refuser("VclImportExportRefusTaille", 0);
        return false;
    }
    int32_t ligneNul = 0;
    if (!Utf16SansNulImport(q.toStdU16String(), texte_, ligneNul)) {
        Refuser("VclImportExportRefusNul", ligneNul);
        return false;
    }
    return true;
}

// One record from position i of the text: CR LF, CR alone and LF alone each end a line; with a
// separator, a field opened by a double quote runs to its closing quote and may hold the separator,
// line ends and "" for one quote. False at the end of the text, or with a refusal noted.
bool TVyxFichierImport::ExtraireEnregistrement(size_t& i, int32_t& ligne, Enregistrement& e) {
    const std::string& t = texte_;
    const size_t n = t.size();
    e.Champs.clear();
    e.NombreChamps = 0;
    if (i >= n) return false;
    // Only a separator of exactly one character splits the line. With an empty or longer one the
    // whole line is a single field and its double quotes are ordinary characters.
    const bool avecSeparateur = separateur_.size() == 1;
    const char sep = avecSeparateur ? separateur_[0] : '\0';
    // The record keeps the line where it starts, while `ligne` moves on with each line end,
    // including those inside quoted fields.
    e.Ligne = ligne;
    const size_t debut = i;
    std::string champ;
    bool finLigne = false;
    while (!finLigne) {
        champ.clear();
        bool cite = false;
        // A quote opens a quoted field only as its first character; further on it is plain text,
        // as in 5"x. When the separator is itself the quote, quoting is off.
        if (avecSeparateur && sep != '"' && i < n && t[i] == '"') {
            cite = true;
            ++i;
        }
        bool finChamp = false;
        while (!finChamp) {
            // Measured over the whole record, quotes and separators included. It also bounds a
            // quote that is never closed, which would otherwise swallow the rest of the source.
            if (i - debut > size_t(kLongueurMaxLigneImport)) {
                Refuser("VclImportExportRefusLigneLongue", e.Ligne);
                return false;
            }
            if (i >= n) {
                finChamp = finLigne = true;
                break;
            }
            const char c = t[i];
            if (cite) {
                if (c == '"') {
                    // For "a""b";c the doubled quote adds one quote and the reading stays in
                    // quoted mode; the single one after b closes it, giving the fields a"b and c.
                    if (i + 1 < n && t[i + 1] == '"') {
                        champ.push_back('"');
                        i += 2;
                    } else {
                        cite = false;  // what follows the closing quote up to the separator is kept as is
                        ++i;
                    }
                    continue;
                }
                if (c == '\n' || (c == '\r' && (i + 1 >= n || t[i + 1] != '\n'))) ++ligne;
                champ.push_back(c);
                ++i;
                continue;
            }
            if (avecSeparateur && c == sep) {
                ++i;
                finChamp = true;
                break;
            }
            if (c == '\r' || c == '\n') {
                // CR LF is stepped over as one line end; taking only the CR would leave the LF to
                // be read as an extra empty line.
                i += (c == '\r' && i + 1 < n && t[i + 1] == '\n') ? 2 : 1;
                ++ligne;
                finChamp = finLigne = true;
                break;
            }
            champ.push_back(c);
            ++i;
        }
        e.Champs.push_back(champ);
        // A separator that ends the text still opens a last, empty field.
        if (!finLigne && i >= n) {
            e.Champs.emplace_back();
            finLigne = true;
        }
        // Tested after each field, so the 256th field refuses the source at once instead of
        // letting the list grow.
        if (int32_t(e.Champs.size()) > kNombreMaxChampsImport) {
            Refuser("VclImportExportRefusChamps", e.Ligne);
            return false;
        }
    }
    // An empty line counts 0 fields, yet Champs still holds one empty text, so the handler of
    // column 1 is called with it during an import.
    const bool vide = t[debut] == '\r' || t[debut] == '\n';
    // An empty line in the middle is a line of no field; an empty last line is no line.
    if (vide && i >= n) return false;
    e.NombreChamps = vide ? 0 : int32_t(e.Champs.size());
    e.Fin = int64_t(i);
    return true;
}

// The whole text is gone through once before any event, so that a refusal leaves everything
// untouched; nothing is kept of it but the verdict (a file of short lines would not fit in memory).
bool TVyxFichierImport::Decouper() {
    // The size is set before the walk so that TailleSource is known when the first event is
    // raised. The same record is reused throughout, which keeps memory at one record.
    taille_ = int64_t(texte_.size());
    size_t i = 0;
    int32_t ligne = 1;
    Enregistrement e;
    while (ExtraireEnregistrement(i, ligne, e)) {
    }
    return Erreur != ieContenuRefuse;
}

// The owner's event decides: if it leaves `continuer` true, the line is imported despite its field
// count. In preview, or without a handler, a different count is accepted.
bool TVyxFichierImport::VerifierNombreChamps(const Enregistrement& e, bool& continuer) {
    NombreChampsLigne = e.NombreChamps;
    if (NombreChampsLigne != NombreColonnes() && !Visualisation && SurErreurNombreDeColonnes) SurErreurNombreDeColonnes(*this, continuer);
    return continuer;
}

// Everything left by the previous run is reset first. When reading or checking fails, no event is
// raised, not even SurFinImport, so the owner must look at Erreur after the call.
void TVyxFichierImport::Importer(int32_t limite) {
    texte_.clear();
    cleRefus_.clear();
    ligneRefus_ = 0;
    position_ = 0;
    taille_ = 0;
    ligneSource_ = 0;
    LignesLues = 0;
    NombreChampsLigne = 0;
    Erreur = ieTermine;
    bool garder = true;
    NombreMaxLignes = limite == 0 ? 2147483647 : limite;
    if (!LireSource() || !Decouper()) {
        texte_.clear();
        return;
    }
    if (SurDebutImport) SurDebutImport(*this);
    bool continuer = true;
    size_t curseur = 0;
    int32_t ligneCurseur = 1;
    Enregistrement courant;
    auto lire = [&]() -> const Enregistrement* {
        // Counted before the attempt, so a run that reaches the end of the text leaves LignesLues
        // one above the records read.
        ++LignesLues;
        if (!ExtraireEnregistrement(curseur, ligneCurseur, courant)) return nullptr;
        position_ = courant.Fin;
        ligneSource_ = courant.Ligne;
        return &courant;
    };
    if (avecEntete_) {
        // The heading goes through the same count check but its texts reach no handler. A refusal
        // here clears `continuer`, so no data line is read and Erreur stays ieTermine.
        if (const Enregistrement* e = lire()) VerifierNombreChamps(*e, continuer);
    }
    while (continuer && LignesLues <= NombreMaxLignes) {
        const Enregistrement* e = lire();
        if (!e) break;
        if (!VerifierNombreChamps(*e, continuer)) {
            Erreur = ieNombreDeChamps;
            break;
        }
        if (SurDebutDeLigne) SurDebutDeLigne(*this);
        for (size_t k = 0; k < e->Champs.size() && continuer; ++k) {
            const int32_t numero = int32_t(k) + 1;
            // A copy, so that SurColonneNonDefinie can rewrite the text before the column's
            // handler gets it.
            std::string texte = e->Champs[k];
            if (numero > NombreColonnes()) {
                if (SurColonneNonDefinie) SurColonneNonDefinie(*this, numero, continuer, texte);
                // the event may have declared the column
                if (numero > NombreColonnes()) continue;
            }
            // The reference is taken only after the event, because a column added there may have
            // moved the vector.
            TColonneImportExport& c = colonnes_[size_t(numero - 1)];
            if (c.Traitement) c.Traitement(*this, numero, c.TypeValeur, c.Largeur, c.Donnee, continuer, texte, garder);
        }
        // A handler that clears `continuer` ends the run inside the line: the fields after it are
        // not handled and SurFinDeLigne is not raised for that line.
        if (!continuer) {
            Erreur = ieArreteParTraitement;
            break;
        }
        if (SurFinDeLigne) SurFinDeLigne(*this);
    }
    // Raised after an early stop too, with Erreur already set for the handler to read.
    if (SurFinImport) SurFinImport(*this);
    texte_.clear();
}

// ---- export

namespace {
// The running export, for the dBase record provider: one export at a time.
TVyxFichierExport* gExportCourant = nullptr;

// The destructor clears the pointer on each way out of Exporter, an exception included, so it does
// not outlive the run.
struct GardeExportCourant {
    explicit GardeExportCourant(TVyxFichierExport* e) { gExportCourant = e; }
    ~GardeExportCourant() { gExportCourant = nullptr; }
};

// Codes that are not listed are written as text, among them 256, the default of a column.
TypeChampDBase TypeDBaseExport(int32_t typeValeur) {
    switch (typeValeur) {
    case 2: case 3: case 4: case 5: case 17: return TypeChampDBase::Nombre;
    case 7: return TypeChampDBase::Date;
    case 11: return TypeChampDBase::Logique;
    default: return TypeChampDBase::Chaine;
    }
}
} // namespace

// Separated names have a separator between them and none at the end, and no line end is added: the
// caller does that.
std::string TVyxFichierExport::ConstruireEntete() const {
    std::string e;
    for (size_t k = 0; k < colonnes_.size(); ++k) {
        const TColonneImportExport& c = colonnes_[k];
        if (!separateur_.empty()) {
            if (k > 0) e += separateur_;
            e += c.Nom;
            continue;
        }
        const size_t l = size_t(std::clamp(c.Largeur, 0, kZoneValeurExport));
        // The cut keeps the name within `l`, so the unsigned subtraction that follows cannot wrap.
        // With a width of 300, a name of 4 characters comes out 260 long.
        std::string nom = c.Nom.substr(0, l);
        // at most 256 spaces added to a name
        nom.append(std::min<size_t>(l - nom.size(), 256), ' ');
        e += nom;
    }
    return e;
}

// A value that would break its line (the separator, a double quote, a line end) goes between double
// quotes, its quotes doubled, as the import reads it back; any other value is written as it comes.
std::string ValeurEntreGuillemets(const std::string& valeur, const std::string& separateur) {
    // An empty separator has to be ruled out first, since searching for an empty text always
    // succeeds and would quote each value. With ";" the value a;b"c becomes "a;b""c".
    const bool coupe = (!separateur.empty() && valeur.find(separateur) != std::string::npos) ||
                       valeur.find_first_of("\"\r\n") != std::string::npos;
    if (!coupe) return valeur;
    std::string g = "\"";
    for (char c : valeur) {
        if (c == '"') g += '"';
        g += c;
    }
    return g + "\"";
}

// The same error code covers two failures; ecritureEchouee_ tells a file that could not be created
// from one that failed while being written.
std::string TVyxFichierExport::TexteErreur() const {
    if (Erreur != ieOuvertureImpossible) return {};
    return FormaterTexte(TraduireCle(ecritureEchouee_ ? "ExportTexteEcritureImpossible" : "ExportTexteCreationImpossible"), {NomFichier()});
}

// The first call saves the owner's position before moving to the first record; later calls
// advance. `premierDemande` is raised before the save, so the caller restores the position even
// when there is no record. Without handlers the run ends at once.
bool TVyxFichierExport::EnregistrementSuivant(bool& premierDemande) {
    if (premier_) {
        premier_ = false;
        premierDemande = true;
        if (SurSauverPointeurs) SurSauverPointeurs(*this);
        return SurAccederAuPremier ? SurAccederAuPremier(*this) : false;
    }
    return SurAvancer ? SurAvancer(*this) : false;
}

std::string TVyxFichierExport::ConstruireLigne() {
    std::string ligne;
    // `continuer` is local: clearing it drops the remaining columns of this line, and the export
    // goes on with the next record. `ecrit` puts separators only between values really written, so
    // a first column not kept leaves "b;c" and not ";b;c".
    bool continuer = true, garder = true, ecrit = false;
    for (size_t k = 0; k < colonnes_.size() && continuer; ++k) {
        TColonneImportExport& c = colonnes_[k];
        // Separated values do not follow the declared width. The stored width itself is
        // overwritten and stays at 3000 after the run.
        if (!separateur_.empty()) c.Largeur = 3000;
        std::string zone;
        ValeurJointe = false;
        if (c.Traitement) {
            garder = true;
            std::string texte;
            c.Traitement(*this, c.Numero, c.TypeValeur, c.Largeur, c.Donnee, continuer, texte, garder);
            zone = texte.substr(0, size_t(kZoneValeurExport));
        }
        // a value not kept writes neither text nor separator
        if (!garder) continue;
        if (ecrit && !separateur_.empty()) ligne += separateur_;
        ecrit = true;
        // The flag is lowered before each handler, so it holds for one cell only. Joined text has
        // still been cut to the work area of kZoneValeurExport characters.
        if (ValeurJointe) {
            ligne += zone;
            continue;
        }
        // Filling the work area with spaces and then cutting it to the width pads short values and
        // truncates long ones in one go.
        zone.resize(size_t(kZoneValeurExport), ' ');
        const size_t l = size_t(std::clamp(c.Largeur, 0, kZoneValeurExport));
        std::string valeur = zone.substr(0, l);
        // Removes the padding along with trailing tabs and line ends, before quoting, so that a
        // final line end does not force quotes. The unsigned cast protects accented letters, whose
        // bytes may be negative as plain char.
        if (!separateur_.empty()) {
            while (!valeur.empty() && static_cast<unsigned char>(valeur.back()) < 33) valeur.pop_back();
            valeur = ValeurEntreGuillemets(valeur, separateur_);
        }
        ligne += valeur;
    }
    return ligne;
}

void TVyxFichierExport::ExporterDBase() {
    bool premierDemande = false;
    try {
        EcritureDBase table(NomFichier());
        table.SetProprietaireSeul(ProprietaireSeul);
        for (const TColonneImportExport& c : colonnes_)
            table.AjouterChamp(c.Nom, TypeDBaseExport(c.TypeValeur), uint8_t(std::clamp(c.Largeur, 0, 255)), uint8_t(c.Donnee & 0xFF));
        // The writer calls this for each record: true says there are none left, false that one has
        // been filled in.
        table.Ecrire([&](EcritureDBase& t) {
            TVyxFichierExport& e = *gExportCourant;
            if (!e.EnregistrementSuivant(premierDemande)) return true;
            bool continuer = true, garder = true;
            for (size_t k = 0; k < e.colonnes_.size() && continuer; ++k) {
                TColonneImportExport& c = e.colonnes_[k];
                std::string texte;
                if (c.Traitement) c.Traitement(e, c.Numero, c.TypeValeur, c.Largeur, c.Donnee, continuer, texte, garder);
                // Values of these two types get a decimal point: "12,5" is stored as "12.5".
                if (c.TypeValeur == 4 || c.TypeValeur == 5) std::replace(texte.begin(), texte.end(), ',', '.');
                // by the name the writer kept (cut to 10 characters)
                if (continuer) t.EcrireTexte(t.Champs()[k].Nom, texte);
            }
            return false;
        });
    } catch (...) {
        Erreur = ieOuvertureImpossible;
        // If records had already been asked for, the failure is one of writing; otherwise the
        // table could not be created. The owner's position is put back only in the first case, as
        // it was not moved in the other.
        ecritureEchouee_ = premierDemande;
        if (premierDemande && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
        return;
    }
    if (premierDemande && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
    if (SurFinExport) SurFinExport(*this);
}

// Without columns nothing is written, no event is raised and Erreur stays ieTermine.
void TVyxFichierExport::Exporter(uint8_t mode, int32_t limite) {
    Erreur = ieTermine;
    ecritureEchouee_ = false;
    if (colonnes_.empty()) return;
    GardeExportCourant garde(this);
    premier_ = true;
    lignesEcrites_ = 0;
    NombreMaxLignes = limite == 0 ? 2147483647 : limite;
    if (TypeFichier == 1) {
        ExporterDBase();
        return;
    }
    if (SurDebutExport) SurDebutExport(*this);
    // The file is written beside and takes the name only once whole: a failure leaves the old one.
    RemplacementFichier fichier;
    std::string memoire;
    if (Destination == 0) {
        // For an append the present content is first copied into the new file, so that adding
        // lines also replaces the target in one step.
        if (!fichier.Ouvrir(NomFichier(), {false, ProprietaireSeul}) || (mode == 1 && !fichier.RecopierCible())) {
            Erreur = ieOuvertureImpossible;
            return;
        }
    } else if (Destination == 1) {
        entete_ = ConstruireEntete();
    }
    auto ecrire = [&](const std::string& t) {
        if (Destination == 0) fichier.Ecrire(t);
        else memoire += t;
    };
    // The heading counts as a written line: a limit of 10 leaves room for 9 records.
    if ((Destination == 0 || Destination == 2) && avecEntete_) {
        ecrire(ConstruireEntete() + "\r\n");
        ++lignesEcrites_;
    }
    bool premierDemande = false;
    // The next record is asked for before the limit is tested, so the owner is moved one record
    // past the last one written; the restore after the loop undoes this.
    while (EnregistrementSuivant(premierDemande) && lignesEcrites_ < NombreMaxLignes) {
        const std::string ligne = ConstruireLigne();
        // Each line replaces the one before, so the owner has to take LigneCourante when
        // SurAvancer is raised, and the last one after the run.
        if (Destination == 1) ligneCourante_ = ligne;
        else ecrire(ligne + "\r\n");
        ++lignesEcrites_;
    }
    // Done before the file is finished, so the owner gets its position back even if that fails.
    if (premierDemande && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
    if (Destination == 2) {
        // The clipboard is set once with the whole text, so it keeps its former content until the
        // records are through.
        if (QClipboard* pp = QGuiApplication::clipboard()) pp->setText(win::ToQString(memoire));
    }
    // Write results are not looked at in the loop; this one verdict decides, and on failure
    // SurFinExport is not raised.
    if (Destination == 0 && fichier.Terminer() != EcritureRemplacement::Reussie) {
        Erreur = ieOuvertureImpossible;
        ecritureEchouee_ = true;
        return;
    }
    if (SurFinExport) SurFinExport(*this);
}

} // namespace tvl
