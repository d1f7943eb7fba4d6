/*
 * Writes a numbered copy of the base for chosen teachers and can send it by mail. The entry points
 * at the end gather teacher record numbers and hand them to GenererFichiersProfesseurs, which
 * drops unauthorised teachers, asks for a folder and walks the rest in name order.
 * GenererFichierProfesseur then works on whichever teacher is the current record, so the caller
 * must move there first. Shared flags link the steps: an error or an interruption ends the loop
 * after the teacher in hand. The mail choice and its message come from the folder dialogue and are
 * read later, while the files are being written.
 */
#include "people/FichiersNotesProfesseurs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>

#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace fs = std::filesystem;

namespace tvl {

// Stays raised until the next batch starts or the module is finalised. GenererFichierProfesseur
// tests it after the write, so an error raised earlier also stops the mail and the generation log
// entry.
bool ErreurFichiersProfesseurs = false;
bool InterruptionFichiersProfesseurs = false;
// While true, GenererFichierProfesseur asks neither to save the base nor to confirm overwriting a
// base the teacher has modified.
bool RegenerationApresImport = false;
bool FichiersProfesseursGeneres = false;
std::string DernierMotifVerrouProfesseur;

namespace {

// Le mot de 16 bits du bloc de version où l'écrivain met le drapeau « modifié par le professeur »
// (octet 42 du bloc).
constexpr int kMotDrapeauProfesseur = 21;

// Trims spaces alone: tabs and other blanks stay. A text made of spaces gives an empty string.
std::string RognerFichiersNotesProfesseurs(const std::string& t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// Un nom de fichier sans séparateur ni composant « . » ou « .. » : le fichier reste dans le dossier.
std::string NomSansChemin(std::string nom) {
    // Separators become spaces before the trim, so one at either end disappears with it: "/Roy/"
    // gives "Roy".
    for (char& c : nom)
        if (c == '/' || c == '\\' || c == '\0') c = ' ';
    nom = RognerFichiersNotesProfesseurs(nom);
    // An empty name, or one made of dots alone, would designate no file or a folder, hence the "_"
    // put in its place.
    if (nom.empty() || nom.find_first_not_of('.') == std::string::npos) nom = "_";
    return nom;
}

// Pads to two digits and lets larger numbers grow: 7 gives "07", 123 gives "123". The buffer holds
// the ten digits a 32-bit number can need.
std::string NumeroFormate(uint32_t numero) {
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, numero > 99 ? "%.3u" : "%.2u", numero);
    return tampon;
}

std::string NomEtablissementBase() { return ParametresBaseCourante().NomImprime.Texte(); }

std::string Joindre(const std::string& dossier, const std::string& nom) { return (fs::path(dossier) / nom).string(); }

// Un nom correspond au motif : "?" vaut un caractère, la casse ne compte pas (les noms de
// l'ancien système de fichiers ne la distinguaient pas).
bool Correspond(const std::string& nom, const std::string& motif) {
    if (nom.size() != motif.size()) return false;
    for (size_t i = 0; i < nom.size(); ++i) {
        if (motif[i] == '?') continue;
        // The casts matter for accented letters: tolower on a negative char is undefined
        // behaviour.
        if (std::tolower(static_cast<unsigned char>(nom[i])) != std::tolower(static_cast<unsigned char>(motif[i])))
            return false;
    }
    return true;
}

std::string NomCompletProfesseur() {
    Professeur& p = ProfesseurCourant();
    return p.Nom.Texte() + " " + p.Prenom.Texte();
}

// Any answer other than Yes, closing the box included, counts as a refusal.
bool Question(const std::string& texte) {
    return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}
void InformationFichiersNotesProfesseurs(const std::string& texte) { AfficherMessage(true, texte, "", gmInformation, mbOK); }

// Le dossier n'accepte pas d'écriture : le dossier "PFDIR" y est ôté, créé puis ôté. Un fichier de
// ce nom n'est jamais effacé.
bool DossierProtegeEnEcriture(const std::string& dossier) {
    std::error_code ec;
    const fs::path sonde = fs::path(dossier) / "PFDIR";
    // symlink_status looks at the link itself, so a link to a folder is not taken for the probe
    // folder. The removal fails on a folder that has contents, which leaves them intact.
    if (fs::is_directory(fs::symlink_status(sonde, ec))) fs::remove(sonde, ec);
    // create_directory also returns false when the name is already taken, so a file called "PFDIR"
    // makes the folder count as protected.
    if (!fs::create_directory(sonde, ec) || ec) return true;
    fs::remove(sonde, ec);
    return false;
}

// Works in two passes: characters are escaped first, then line breaks become tags. In the other
// order the "<" of the tags would itself be escaped. Bytes from 0x80 up are sent as Unicode
// numbers, so the result is pure ASCII: 0xE9 gives "&#233;" and 0x80, the euro sign, gives
// "&#8364;".
std::string EnHtml(const std::string& texte1252) {
    std::string r;
    for (unsigned char c : texte1252) {
        if (c == '&') r += "&amp;";
        else if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (c == '"') r += "&quot;";
        else if (c >= 0x80) {
            const QString q = win::ToQString(std::string(1, char(c)));
            r += "&#" + std::to_string(q.isEmpty() ? c : q.at(0).unicode()) + ";";
        } else r += char(c);
    }
    std::string sortie;
    for (size_t i = 0; i < r.size(); ++i) {
        // A CR LF pair counts as one break; the extra step skips its LF, which would otherwise add
        // a second tag.
        if (r[i] == '\r' && i + 1 < r.size() && r[i + 1] == '\n') {
            sortie += "<BR/>";
            ++i;
        } else if (r[i] == '\r' || r[i] == '\n') sortie += "<BR/>";
        else sortie += r[i];
    }
    return sortie;
}

// Both are filled by the folder dialogue of a batch. The first is read after each file is written,
// the second when the mail body is built.
bool parCourrier = false;
std::string messageCourrier;

} // namespace

NomsFichierProfesseur ConstruireNomsFichierProfesseur(const std::string& baseNom, const std::string& etablissement,
                                                       bool court, uint32_t numero) {
    const std::string base = NomSansChemin(baseNom);
    if (court) return {base, base};
    // The establishment is cut at its first dot; without a dot, find returns npos and the whole
    // text is kept.
    std::string etab = etablissement.substr(0, etablissement.find('.'));
    for (char& c : etab)
        if (c == '/' || c == '\\' || c == '\0') c = ' ';
    etab = RognerFichiersNotesProfesseurs(etab);
    const std::string sansNumero = base + " - " + etab + " - ";
    return {sansNumero + NumeroFormate(numero), sansNumero + (numero > 99 ? "???" : "??")};
}

NomsFichierProfesseur NomsFichierProfesseurCourant(uint32_t numero) {
    const bool court = ImportsEcrans.NomsCourts();
    return ConstruireNomsFichierProfesseur(FormaterNomFichierProfesseur(court), NomEtablissementBase(), court, numero);
}

// Looks for a ".sem" file in the folder itself, without descending into subfolders. A listing that
// fails stops the search and answers false, like a folder with no lock.
bool VerrouProfesseurPresent(const std::string& dossier, const std::string& motif) {
    std::error_code ec;
    const std::string cible = motif + ".sem";
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
        if (Correspond(it->path().filename().string(), cible)) return true;
    return false;
}

// Reads the flag from the first 68 bytes: two 0xFF bytes, two more bytes, then a 64-byte block
// whose word at offset 42 is the flag. It thus sits at bytes 46 and 47 of the stream, low byte
// first: 01 00 gives 1. A wrong or short header also gives 0, but raises
// ErreurFichiersProfesseurs, which is what tells the two cases apart.
uint16_t LireDrapeauEnTeteFichierProfesseur(std::istream& flux) {
    uint8_t octets[68];
    flux.read(reinterpret_cast<char*>(octets), 2);
    if (flux.gcount() != 2 || octets[0] != 0xFF || octets[1] != 0xFF) {
        ErreurFichiersProfesseurs = true;
        return 0;
    }
    flux.read(reinterpret_cast<char*>(octets + 2), 66);
    if (flux.gcount() != 66) {
        ErreurFichiersProfesseurs = true;
        return 0;
    }
    const uint8_t* bloc = octets + 4;
    return uint16_t(bloc[42] | (bloc[43] << 8));
}

uint16_t LireDrapeauFichierProfesseur(const std::string& dossier) {
    const uint32_t numero = ProfesseurCourant().NumeroGeneration;
    const bool court = ImportsEcrans.NomsCourts();
    // le numéro courant, sur deux chiffres au moins
    std::string nom = NomsFichierProfesseurCourant(numero).Nom;
    if (!court && numero > 99) {
        char t[16];
        std::snprintf(t, sizeof t, "%.2u", numero);
        nom = nom.substr(0, nom.size() - 3) + t;
    }
    const std::string chemin = Joindre(dossier, nom + ".dvr");
    std::ifstream f(chemin, std::ios::binary);
    // A file that cannot be opened is no error: before a first generation there is none, and 0
    // lets the generation go on without a question.
    if (!f) return 0;
    return LireDrapeauEnTeteFichierProfesseur(f);
}

// Takes the run of digits that ends the name, extension removed: "Roy - College - 07.dvr" gives 7,
// and a name without final digits gives 0. The limit of eight digits keeps the value at 99999999
// or less, which fits in 32 bits.
uint32_t NumeroGenerationFichierProfesseur(const std::string& chemin) {
    const std::string nom = fs::path(chemin).stem().string();
    size_t debut = nom.size();
    while (debut > 0 && nom.size() - debut < 8 && std::isdigit(static_cast<unsigned char>(nom[debut - 1]))) --debut;
    if (debut == nom.size()) return 0;
    return uint32_t(std::stoul(nom.substr(debut)));
}

bool EnvoyerFichierProfesseurParEmail(const std::string& nomProfesseur, const std::string& chemin,
                                      const std::string& adresse) {
    std::string piece = chemin;
    bool archive = false;
    // Compression is optional: if it fails, the plain file is attached instead and there is no
    // archive to remove.
    if (ImportsEcrans.CompresserFichiers()) {
        std::string zip;
        if (ImportsEcrans.Compresser(chemin, zip)) {
            piece = zip;
            archive = true;
        }
    }
    const std::string objet = TraduireCle("TvlEmailBaseDravoFichierNotesDe") + " " + nomProfesseur;
    const std::string corps = !messageCourrier.empty()
                                  ? EnHtml(messageCourrier)
                                  : TraduireCle("TvlEmailBaseDravoMessageEmail") + " " + nomProfesseur;
    // The result is kept because the archive is removed whether or not the mail went out. The file
    // given by the caller is left in the folder.
    const bool ok = ImportsEcrans.EnvoyerCourrier(adresse, objet, corps, piece);
    if (archive) {
        // the program's name of the archive, not the system's: a teacher's accented name left it behind
        std::error_code ec;
        fs::remove(win::NativePath(piece), ec);
    }
    return ok;
}

// Acts on the current teacher. An empty nom tells the caller that no file was completed. A return
// of false without the error flag, as after a lock or a refused overwrite, means this teacher is
// skipped; with the flag, the whole batch stops.
bool GenererFichierProfesseur(const std::string& dossier, std::string& nom) {
    if (!RegenerationApresImport && BaseModifiee()) {
        if (!Question(TraduireCle("TvlFichierVousDevezEnregistrer"))) {
            ErreurFichiersProfesseurs = true;
            nom.clear();
            return false;
        }
        EnregistrerBase(0);
    }
    nom.clear();
    // Must run before the number is raised: it reads the file of the previous generation, which is
    // found through the number still stored for the teacher.
    if (!RegenerationApresImport && LireDrapeauFichierProfesseur(dossier) != 0) {
        // The opening words take 11 characters, so the cut at 41 leaves at most 30 for the
        // teacher's name.
        const std::string debut = ("La base de " + NomCompletProfesseur()).substr(0, 41);
        // The text is in Windows-1252. The literals are split after some \xE9 escapes because a
        // following "e" or "c" would be read as another hexadecimal digit.
        if (!Question(debut + " a \xE9t\xE9 modifi\xE9" "e et n'a pas \xE9t\xE9 r\xE9" "cup\xE9r\xE9" "e, souhaitez-vous "
                              "tout de m\xEAme la g\xE9n\xE9rer ?"))
            return false;
    }
    const uint32_t numero = ProfesseurCourant().NumeroGeneration + 1;
    ModifierNumeroGenerationProfesseur(numero);
    FichiersProfesseursGeneres = true;
    const NomsFichierProfesseur noms = NomsFichierProfesseurCourant(numero);
    // The pattern covers other numbers of the same width, so a lock left on generation 06 also
    // blocks generation 07.
    if (VerrouProfesseurPresent(dossier, noms.Motif)) {
        AfficherMessage(true,
                        FormaterNomPrenomProfesseurCourant(true, false) + " " +
                            TraduireCle("TvlFichierExportEnCoursDUtilisation"),
                        "", gmSimple, mbOK);
        return false;
    }
    DernierMotifVerrouProfesseur = Joindre(dossier, noms.Motif + ".dvr");
    const std::string chemin = Joindre(dossier, noms.Nom + ".dvr");
    // le fichier ne sort jamais du dossier choisi
    if (fs::path(chemin).filename().string() != noms.Nom + ".dvr") {
        ErreurFichiersProfesseurs = true;
        return false;
    }
    ImportsEcrans.AfficherFichier(noms.Nom + ".dvr");
    const uint32_t professeur = uint32_t(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
    {
        // le mode fichier professeur le temps de l'écriture : l'en-tête porte le professeur et le
        // drapeau 0
        const bool ancienMode = LectureFichierProfesseur;
        const uint16_t ancienConnecte = Entete.ProfesseurConnecte;
        const uint16_t ancienDrapeau = Entete.Reglages[kMotDrapeauProfesseur];
        LectureFichierProfesseur = true;
        Entete.ProfesseurConnecte = uint16_t(ProfesseurCourant().Ident);
        Entete.Reglages[kMotDrapeauProfesseur] = 0;
        // The result is held in ok so that the three globals are put back on failure too. They
        // describe the open base, and leaving them changed would make later work treat it as a
        // teacher's file.
        const bool ok = EnregistrerFichierBase(chemin, true);
        LectureFichierProfesseur = ancienMode;
        Entete.ProfesseurConnecte = ancienConnecte;
        Entete.Reglages[kMotDrapeauProfesseur] = ancienDrapeau;
        if (!ok) ErreurFichiersProfesseurs = true;
    }
    bool envoye = false;
    if (!ErreurFichiersProfesseurs && parCourrier) {
        const std::string adresse = LireEmailProfesseurCourant(1);
        // A teacher without an address is not an error: the file is kept and logged as not sent. A
        // failed sending does raise the error flag, so the file stays in the folder but nom
        // remains empty and no log entry is added.
        if (!adresse.empty()) {
            envoye = EnvoyerFichierProfesseurParEmail(FormaterNomPrenomProfesseurCourant(true, true), chemin, adresse);
            if (!envoye) ErreurFichiersProfesseurs = true;
        }
    }
    if (ErreurFichiersProfesseurs) return false;
    nom = noms.Nom;
    ImportsEcrans.AjouterGeneration(professeur, numero, envoye, Maintenant());
    return true;
}

// Runs a whole batch, from authorisation to the closing message. The set is indexed from 1 to
// Nombre, and an empty one ends the call before any window opens.
void GenererFichiersProfesseurs(const LongSet& ensemble, bool modeProfesseur) {
    std::vector<uint32_t> professeurs;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) professeurs.push_back(ensemble[i]);
    TTableStockage* table = UniteProfesseurs().Table();
    if (!table || professeurs.empty()) return;
    TPositionSauvee position(table);
    std::string refuses;
    size_t nombreRefuses = 0;
    // Going backwards lets erase shift entries already examined, so none is skipped. The refused
    // names are therefore listed in reverse order.
    for (size_t i = professeurs.size(); i-- > 0;) {
        if (ProfesseurAutoriseFichierNotes(professeurs[i])) continue;
        // A refused teacher whose record cannot be reached is missing from the list of names but
        // is still removed and counted.
        if (StockageAllerAuRecord(table, professeurs[i]))
            refuses += " -" + ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte() + "\r\n";
        professeurs.erase(professeurs.begin() + std::ptrdiff_t(i));
        ++nombreRefuses;
    }
    if (nombreRefuses > 0) {
        const std::string debut = TraduireCle(nombreRefuses == 1 ? "TvlGenerationFichierProfLeProfNEstPasAutorise"
                                                                 : "TvlGenerationFichierProfLesProfsNeSontPasAutorise");
        if (professeurs.empty()) {
            InformationFichiersNotesProfesseurs(TraduireCle("TvlGenerationFichierProfOperationAnnulee"));
            return;
        }
        if (!Question(debut + ":\r\n" + refuses + TraduireCle("TvlGenerationFichierProfSouhaitezVousContinuez"))) return;
    }
    LongSet retenus;
    LongSetInitialiser(retenus);
    for (uint32_t p : professeurs) LongSetAjouter(p, retenus);
    // Frees the set on whichever return is taken: dialogue cancelled, folder protected or batch
    // finished.
    struct Liberation {
        LongSet& e;
        ~Liberation() { LongSetLiberer(e); }
    } liberation{retenus};

    std::string propose = LireParametreSession(kSessionBaseGenerationProfesseur);
    std::error_code ec;
    // Falls back to the folder of the open base when no folder is remembered or the remembered one
    // no longer exists.
    if (propose.empty() || !fs::is_directory(propose, ec)) propose = fs::path(CheminBase).parent_path().string();
    // Cleared before the dialogue so that the mail choice and message of an earlier batch cannot
    // carry over.
    parCourrier = false;
    messageCourrier.clear();
    // sans le transfert des imports (envoi par courrier, message), un simple choix de dossier
    const std::string dossier = ImportsEcrans.ChoisirDossier(propose, retenus, modeProfesseur, parCourrier, messageCourrier);
    if (dossier.empty()) return;
    // la sonde d'écriture, sur le dossier choisi quel que soit le lecteur (Maj la saute)
    if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) && DossierProtegeEnEcriture(dossier)) {
        AfficherMessage(true, TraduireCle("TvlFichierDisquetteProtegee"), "", gmAlerte, mbOK);
        return;
    }
    // Placed after the last early return, so the matching call at the end of the function is
    // reached and hands back the value received here.
    const bool sauvegardes = ImportsEcrans.SauvegardesAutomatiques(false);
    EcrireParametreSession(kSessionBaseGenerationProfesseur, dossier);
    // cleared before the progress window shows: a Cancel clicked at once is kept
    ErreurFichiersProfesseurs = false;
    InterruptionFichiersProfesseurs = false;
    ImportsEcrans.MontrerProgression(retenus);
    // dans l'ordre des noms
    std::vector<std::pair<std::string, uint32_t>> ordre;
    // The \x01 keeps surname and first name apart in the key: without it "Le" + "Roy" and "Ler" +
    // "oy" would compare equal. The stable sort leaves homonyms in the order of the set.
    for (uint32_t p : professeurs)
        if (StockageAllerAuRecord(table, p))
            ordre.emplace_back(ProfesseurCourant().Nom.Texte() + '\x01' + ProfesseurCourant().Prenom.Texte(), p);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](const auto& a, const auto& b) { return win::CompareIgnoreCase1252(a.first, b.first) < 0; });
    int generes = 0;
    for (const auto& [cle, p] : ordre) {
        // The sort above left the table on another record, and GenererFichierProfesseur takes its
        // teacher from the current one.
        if (!StockageAllerAuRecord(table, p)) continue;
        std::string nom;
        GenererFichierProfesseur(dossier, nom);
        if (!nom.empty()) ++generes;
        // a Cancel clicked while this teacher's file was written stops the generation here
        QCoreApplication::processEvents();
        if (ErreurFichiersProfesseurs || InterruptionFichiersProfesseurs) break;
    }
    position.Restaurer();
    ImportsEcrans.CacherProgression();
    // An interruption takes precedence over success, and an error shows neither message.
    if (InterruptionFichiersProfesseurs) InformationFichiersNotesProfesseurs(TraduireCle("TvlFichierGenerationInterrompueExcl"));
    else if (!ErreurFichiersProfesseurs && generes > 0)
        InformationFichiersNotesProfesseurs(TraduireCle(professeurs.size() == 1 ? "TvlFichierCopieSucces" : "TvlFichierCopiesSucces"));
    ImportsEcrans.SauvegardesAutomatiques(sauvegardes);
}

namespace {
// Lends a temporary set to the batch and frees it afterwards. An empty vector is accepted and
// generates nothing.
void GenererEnsemble(const std::vector<uint32_t>& professeurs, bool modeProfesseur) {
    LongSet e;
    LongSetInitialiser(e);
    for (uint32_t p : professeurs) LongSetAjouter(p, e);
    GenererFichiersProfesseurs(e, modeProfesseur);
    LongSetLiberer(e);
}
bool VueProfesseursOuModeProfesseur() { return VueRessourceCourante == kVueRessourceProfesseurs || ModeEnseignant(); }
} // namespace

void GenererFichierProfesseurConnecte() {
    // Numbers 0 and 1 generate nothing; record 1 is likewise left out when all teachers are
    // gathered.
    if (ProfesseurConnecte >= 2) GenererEnsemble({ProfesseurConnecte}, true);
}

void GenererFichiersProfesseursSelectionnes() {
    if (!VueProfesseursOuModeProfesseur()) return;
    std::vector<uint32_t> v;
    if (!ModeEnseignant()) {
        const LongSet& s = SelectionRessources[kVueRessourceProfesseurs].Ensemble();
        for (uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s[i]);
    }
    GenererEnsemble(v, false);
}

void GenererFichiersTousProfesseurs() {
    if (!VueProfesseursOuModeProfesseur()) return;
    std::vector<uint32_t> v;
    ProfesseursParcourirExtraits(
        [](void* d) {
            const uint32_t n = uint32_t(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
            // The vector travels through the untyped pointer given as the last argument, so both
            // ends must agree on its type.
            if (n != 1) static_cast<std::vector<uint32_t>*>(d)->push_back(n);
            return false;
        },
        &v);
    GenererEnsemble(v, false);
}

void GenererFichiersProfesseursSousFamille(uint32_t sousFamille) {
    if (!VueProfesseursOuModeProfesseur()) return;
    TTableStockage* sousFamilles = UniteSousFamilles().Table();
    if (!sousFamilles) return;
    std::vector<uint32_t> v;
    {
        // The inner block ends the life of the saved position before the batch starts moving
        // through the tables itself.
        TPositionSauvee position(sousFamilles);
        if (!StockageAllerAuRecord(sousFamilles, sousFamille)) return;
        SousFamilleParcourirProfesseurs(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(uint32_t(StockageNumeroRecordCourant(UniteProfesseurs().Table())));
                return false;
            },
            &v);
    }
    GenererEnsemble(v, false);
}

void GenererFichiersProfesseursNonHistoriques() {
    if (!VueProfesseursOuModeProfesseur()) return;
    std::vector<uint32_t> v;
    ProfesseursParcourirNonHistoriques(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(uint32_t(StockageNumeroRecordCourant(UniteProfesseurs().Table())));
            return false;
        },
        &v);
    GenererEnsemble(v, false);
}

void InitialiserFichiersNotesProfesseurs() {}

// Also drops the screen functions held in ImportsEcrans, so no generation should be started after
// this call.
void FinaliserFichiersNotesProfesseurs() {
    DernierMotifVerrouProfesseur.clear();
    ImportsEcrans = {};
    ErreurFichiersProfesseurs = InterruptionFichiersProfesseurs = RegenerationApresImport = false;
    FichiersProfesseursGeneres = false;
}

} // namespace tvl
