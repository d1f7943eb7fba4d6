/*
 * Brings teachers' marks files into the open base, from the file dialog to the record of the
 * import. The work has two passes: VerifierFichiersProfesseurs reads each header, asks the needed
 * questions and builds a list with one line per teacher, then ImporterFichiersListe merges the
 * files of that list one by one. Reading a file overwrites global state such as Entete and
 * ProfesseurConnecte, so small scope objects save it and put it back on every way out. Another
 * such object holds a ".sem" lock beside the file during each pass. Problems travel as diagnostic
 * bits, which are turned into messages in one place.
 */
#include "imports/professeurs/ImportFichiersNotes.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <array>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "basefile/ChargementBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/FluxFichierBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "imports/professeurs/FicheValidationFichierNotes.h"
#include "imports/professeurs/TransfertFichiersNotes.h"
#include "objectdb/Traduction.h"
#include "people/FichiersNotesProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/UniteTable.h"
#include "tables/assemblage/PerimetreFichierProfesseur.h"
#include "tables/personnes/TvlBasesProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace fs = std::filesystem;

namespace tvl {

namespace {

// The teacher connected and what the reading of a teacher's file sets from its header: put back
// when the object ends, however the check or the merge ends.
class TEtatProfesseurImportNotes {
public:
    ~TEtatProfesseurImportNotes() {
        ProfesseurConnecte = professeur_;
        IdentProfesseurConnecte = ident_;
        ProfesseurConnecteEstProfPrincipal = principal_;
        FichierProfesseurEnCours = enCours_;
        Entete.ProfesseurConnecte = enteteProfesseur_;
        Entete.BaseProfesseur = baseProfesseur_;
        Entete.IdentifiantFichierImporte = identifiant_;
        Entete.NombreDevoirsFichier = devoirs_;
        VersionFichierLu = version_;
        LectureFichierProfesseur = lecture_;
        MoyenneParSousMatiereFichierLu = moyenne_;
    }

private:
    // These initialisers take the snapshot when the object is constructed, so it must be created
    // before the first read that touches the globals. A new global changed by the reading needs a
    // field here and a line in the destructor.
    const uint32_t professeur_ = ProfesseurConnecte, ident_ = IdentProfesseurConnecte;
    const bool principal_ = ProfesseurConnecteEstProfPrincipal, enCours_ = FichierProfesseurEnCours;
    const uint16_t enteteProfesseur_ = Entete.ProfesseurConnecte;
    const bool baseProfesseur_ = Entete.BaseProfesseur;
    const uint16_t identifiant_ = Entete.IdentifiantFichierImporte, devoirs_ = Entete.NombreDevoirsFichier;
    const VersionFichier version_ = VersionFichierLu;
    const bool lecture_ = LectureFichierProfesseur;
    const bool moyenne_ = MoyenneParSousMatiereFichierLu;
};

// The counts of the slot, which a header read fills: kept for the open base.
class TComptesSlotImportNotes {
public:
    // Both tables of the current slot are copied before the header read, and the destructor writes
    // them back.
    TComptesSlotImportNotes() {
        std::copy(std::begin(NombresEnregistrements[n_]), std::end(NombresEnregistrements[n_]), comptes_.begin());
        std::copy(std::begin(CompteursIdentsFichier[n_]), std::end(CompteursIdentsFichier[n_]), fichier_.begin());
    }
    ~TComptesSlotImportNotes() {
        std::copy(comptes_.begin(), comptes_.end(), NombresEnregistrements[n_]);
        std::copy(fichier_.begin(), fichier_.end(), CompteursIdentsFichier[n_]);
    }

private:
    // The slot number is fixed at construction, so the counts return to the slot they came from
    // even if the current one changes. It is declared first because the constructor body indexes
    // with it.
    const int n_ = NumeroBaseCourante;
    std::array<int32_t, kNombreEmplacementsTables> comptes_{}, fichier_{};
};

// The ".sem" beside the file, created exclusively, removed when the object ends.
class TVerrouFichierNotes {
public:
    // O_EXCL makes creation fail when the ".sem" already exists, so test and creation are one
    // step. The extension is replaced, not added: "notes.dvr" is locked by "notes.sem".
    explicit TVerrouFichierNotes(const std::string& chemin) : chemin_(fs::path(chemin).replace_extension(".sem").string()) {
        fd_ = ::open(win::NativePath(chemin_).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    }
    ~TVerrouFichierNotes() {
        // A lock that was not obtained belongs to someone else, and its file must stay.
        if (fd_ < 0) return;
        ::close(fd_);
        std::error_code ec;
        fs::remove(win::NativePath(chemin_), ec);
    }
    bool Pris() const { return fd_ >= 0; }
    const std::string& Chemin() const { return chemin_; }

private:
    std::string chemin_;
    int fd_ = -1;
};

// Gives the last modification as a day number plus a fraction of a day, or 0 when the file is
// absent or has no valid date.
TDateTime DateDuDisque(const std::string& chemin) {
    const QFileInfo i(QString::fromStdString(win::NativePath(chemin)));
    if (!i.exists()) return 0;
    const QDateTime d = i.lastModified();
    if (!d.isValid()) return 0;
    const QDate j = d.date();
    const QTime h = d.time();
    return EncoderDate(j.year(), j.month(), j.day()) + EncoderHeure(h.hour(), h.minute(), h.second(), h.msec());
}

bool ExisteFichierNotes(const std::string& chemin) {
    std::error_code ec;
    return fs::is_regular_file(win::NativePath(chemin), ec);
}

// The connected teacher's name and first initial, for the message of another teacher's file.
std::string NomProfesseurConnecteImportNotes() {
    // Gives an empty text when no individual teacher is connected or the record cannot be read.
    if (!ProfesseurIndividuelConnecte()) return {};
    const std::optional<Professeur> p = LireEnregistrement<Professeur>(UniteProfesseurs(), ProfesseurConnecte);
    if (!p) return {};
    std::string nom = p->Nom.Texte();
    const std::string prenom = p->Prenom.Texte();
    if (!prenom.empty()) nom += " " + prenom.substr(0, 1) + ".";
    return nom;
}

uint8_t BoutonsSuite(bool suite) { return suite ? uint8_t(mbOui | mbNon) : uint8_t(mbOK); }

} // namespace

// the number the generation put at the end of the file's name
uint32_t NumeroFichierProfesseur(const std::string& chemin) { return NumeroGenerationFichierProfesseur(chemin); }

// Keeps one line per teacher, so a second file for the same teacher either replaces the first or
// is dropped. With long names the higher number wins: 5 replaces 3, and an equal number leaves the
// first in place. With short names, a file numbered 0 always replaces, while a numbered file
// replaces only a kept line that has a number lower than its own.
void ListeFichiersImport::Ajouter(const FichierNotesAImporter& f, bool nomsCourts) {
    auto kept = std::find_if(lignes_.begin(), lignes_.end(), [&](const FichierNotesAImporter& l) { return l.Professeur == f.Professeur; });
    if (kept == lignes_.end()) {
        lignes_.push_back(f);
        return;
    }
    bool remplacer = false;
    if (nomsCourts && f.Numero == 0) remplacer = true;
    else if (kept->Numero > 0 || !nomsCourts) remplacer = f.Numero > kept->Numero;
    if (!remplacer) return;
    kept->Numero = f.Numero;
    kept->Nom = f.Nom;
    kept->NombreDevoirs = f.NombreDevoirs;
}

// Reads only the header and returns 0 or one diagnostic. The line is reset first, then filled
// before the last two tests, so it can hold values even when the file is refused.
uint32_t LireEnTeteFichierProfesseur(const std::string& chemin, FichierNotesAImporter& ligne) {
    ligne = FichierNotesAImporter{};
    if (!ExisteFichierNotes(chemin)) return kDiagFichierAbsent;
    const TVerrouFichierNotes verrou(chemin);
    if (!verrou.Pris()) return kDiagFichierEnUsage;
    // Created after the lock and before the stream, these two are undone before the ".sem" goes
    // away. Whatever the caller needs from Entete must therefore be copied into ligne before
    // returning.
    const TEtatProfesseurImportNotes etat;
    const TComptesSlotImportNotes comptes;
    LectureFichierProfesseur = true;
    FluxFichierBase flux;
    if (!flux.Ouvrir(chemin, FluxFichierBase::Mode::Lecture)) return kDiagFichierCorrompu;
    uint32_t bits = 0;
    bool lu = false;
    // An exception from the reader is turned into an invalid header, so a damaged file ends as a
    // diagnostic and does not interrupt the check of the others.
    try {
        lu = LireEnteteBase(flux, true, &bits);
    } catch (const std::exception&) {
        lu = false;
        bits |= kEnteteInvalide;
    }
    flux.Fermer();
    // A file from a more recent version is told apart from a damaged one, since both fail to read
    // but call for different messages.
    if (!lu) return (bits & kEnteteVersionRecente) ? kDiagVersionRecente : kDiagFichierCorrompu;
    ligne.Professeur = Entete.ProfesseurConnecte;
    ligne.Numero = NumeroFichierProfesseur(chemin);
    ligne.Nom = chemin;
    ligne.Date = DateDuDisque(chemin);
    ligne.NombreDevoirs = Entete.NombreDevoirsFichier;
    const uint16_t identifiantFichier = Entete.IdentifiantFichierImporte;
    // The identifiers 0 and 1 are not accepted as a teacher, so such a file counts as not
    // generated for one.
    if (ligne.Professeur <= 1) return kDiagNonGenere;
    if (identifiantFichier != Entete.IdentifiantBase) return kDiagAutreBase;
    return 0;
}

// The order of the tests is the priority: when several bits are set, only the first match gives
// its text. No known bit gives an empty string.
std::string MessageProblemeFichierNotes(const std::string& chemin, uint32_t d) {
    const auto cle = [](const char* c) { return TraduireCle(c); };
    if (d & kDiagFichierAbsent) return cle("TvlTransfertClientLeFichier") + chemin + cle("TvlTransfertClientLeFichierNExistePlus");
    if (d & kDiagFichierEnUsage) {
        std::string m = cle("TvlTransfertClientLeFichierDeNotes") + " " + chemin + " " + cle("TvlTransfertClientEnCoursDUtilisation");
        // a lock left behind by a program that stopped is named with its date, for the user to remove
        const std::string sem = fs::path(chemin).replace_extension(".sem").string();
        if (ExisteFichierNotes(sem))
            m += "\r\n" + cle("ImpFichiersNotesVerrouPresent") + " " + sem + " (" + FormaterDateHeure("dd/mm/yyyy hh:nn", DateDuDisque(sem)) + ")";
        return m;
    }
    if (d & kDiagDisquetteProtegee) return cle("TvlTransfertClientVeuillezEnleverLaProtectionDisquette");
    // This text is not a translation key; its accents are written as single bytes of the Western
    // Windows code page, not as UTF-8.
    if (d & kDiagFichierCorrompu)
        return "Le fichier " + chemin + " est alt\xE9r\xE9 et illisible !\r" + "L'import de ce fichier de notes est impossible !";
    if (d & kDiagVersionRecente) return cle("TvlTransfertClientLeFichier") + chemin + cle("TvlTransfertClientFichierIssuVersionPlusRecente");
    if (d & kDiagNonGenere) return cle("TvlTransfertClientLeFichier") + chemin + cle("TvlTransfertClientLeFichierNonGenereDansTavelin");
    if (d & kDiagAutreBase)
        return cle("TvlTransfertClientLeFichier") + chemin + cle("TvlTransfertClientLeFichierNeProvientPasDeLaBaseActuelle");
    if (d & kDiagAutreProfesseur) {
        std::string m = cle("TvlTransfertClientImportImpossible") + "\r\n" + cle("TvlTransfertClientSeulLeFichierDeNotes");
        if (ProfesseurIndividuelConnecte()) m += " (" + NomProfesseurConnecteImportNotes() + ") ";
        return m + cle("TvlTransfertClientPeutEtreImporte");
    }
    if (d & kDiagAnalyseAnnulee)
        return cle("TvlTransfertClientImportDuFichier") + " " + chemin + " " + cle("TvlTransfertClientEstAnnule");
    return {};
}

// Returns whether the caller may go on to the next file. With suite false there is a plain alert
// and the answer is false; otherwise the user decides.
bool SignalerProblemeFichierProfesseur(const std::string& chemin, uint32_t d, bool suite) {
    if (d == 0) return true;
    std::string m = MessageProblemeFichierNotes(chemin, d);
    // the first problem only; a protected floppy always stops
    const bool disquette = (d & (kDiagFichierAbsent | kDiagFichierEnUsage | kDiagDisquetteProtegee)) == kDiagDisquetteProtegee;
    // The disquette flag holds only when the protection bit stands without the absent and in-use
    // bits, because the message shown would otherwise be about one of those.
    if (!suite || disquette) {
        AfficherMessage(true, m, "", gmAlerte, mbOK);
        return false;
    }
    m += "\r\n" + TraduireCle("TvlTransfertClientVoulezVousContinuerAvecLeReste");
    return AfficherMessage(true, m, "", gmConfirmation, BoutonsSuite(true)) == vcl::mrYes;
}

// Chooses the generation number under which an import is recorded and looked up. Short names use
// the number stored with the teacher; otherwise the file's own number counts, and the stored one
// serves when that is 0. A stored 7 and a file numbered 9 give 7 with short names and 9 without.
int32_t NumeroBaseFichierNotes(uint32_t professeur, uint32_t numeroFichier) {
    const auto p = LireEnregistrement<Professeur>(professeur);
    const int32_t stocke = p ? int32_t(p->NumeroGeneration) : 0;
    if (ImportsEcrans.NomsCourts()) return stocke;
    return numeroFichier ? int32_t(numeroFichier) : stocke;
}

bool ConfirmerAvertissementsImport(const FichierNotesAImporter& ligne) {
    const uint32_t professeur = ProfesseurParIdent(ligne.Professeur);
    // A teacher unknown to this base has no earlier import or generation to compare with, so
    // nothing is asked.
    if (professeur == 0) return true;
    const int32_t numero = NumeroBaseFichierNotes(professeur, ligne.Numero);
    const std::string nom = FormaterNomPrenomProfesseur(professeur, false, true);
    const auto cle = [](const char* c) { return TraduireCle(c); };
    // the same base merged twice doubles nothing but overwrites what was entered since: asked first
    if (BaseDejaImportee(professeur, numero)) {
        const std::string m = cle("ImpFichiersNotesDejaImporte1") + " " + ligne.Nom + " " + cle("ImpFichiersNotesDejaImporte2") + " " +
                              nom + " (" + cle("ImpFichiersNotesDejaImporteBase") + " " + std::to_string(numero) + ") " +
                              cle("ImpFichiersNotesDejaImporte3");
        if (AfficherMessage(true, m, "", gmConfirmation, uint8_t(mbOui | mbNon)) != vcl::mrYes) return false;
    }
    // The warnings below compare the file with earlier generations, so they are skipped when the
    // base has no record of this one.
    if (!BaseGenereeExiste(professeur, numero)) return true;
    // Dates count in days, so 0.008 is about eleven and a half minutes. An import or generation
    // recorded within that time after the file's date raises no warning.
    const double marge = ligne.Date + 0.008;
    std::vector<const char*> drapeaux;
    // The import date takes precedence: the generation date is looked at only when no later import
    // was found, so at most one date warning appears.
    if (DerniereDateImportationProfesseur(professeur) > marge) drapeaux.push_back("TvlTransfertClientAvertissementImportDate");
    else if (DerniereDateGenerationProfesseur(professeur) > marge) drapeaux.push_back("TvlTransfertClientAvertissementGeneDate");
    if (NombreDevoirsDerniereBaseGeneree(professeur) > int32_t(ligne.NombreDevoirs))
        drapeaux.push_back("TvlTransfertClientAvertissementImportNbDevoirs");
    // A number of 0 means that the file name gave none, and it is not compared.
    if (ligne.Numero > 0 && int32_t(ligne.Numero) < NumeroDerniereBaseGeneree(professeur))
        drapeaux.push_back("TvlTransfertClientAvertissementImportDNumero");
    if (drapeaux.empty()) return true;
    std::string m = cle("TvlTransfertClientAvertissementImport1") + " " + nom + " " + cle("TvlTransfertClientAvertissementImportA") + " ";
    // Joins the reasons as a sentence: two become "a et b", three become "a, b et c", with the
    // linking word taken from the translation.
    for (size_t i = 0; i < drapeaux.size(); ++i) {
        if (i > 0) m += i + 1 == drapeaux.size() ? " " + cle("TvlTransfertClientAvertissementImportEt") + " " : ", ";
        m += cle(drapeaux[i]);
    }
    m += ". " + cle("TvlTransfertClientAvertissementImportContinuer");
    return AfficherMessage(true, m, "", gmConfirmation, uint8_t(mbOui | mbNon)) == vcl::mrYes;
}

// First pass over the chosen files. Each one is either added to the list, dropped after a refused
// warning, or reported as a problem. When the user declines to go on, the loop stops but the lines
// already added stay in the list.
void VerifierFichiersProfesseurs(const std::vector<std::string>& noms, ListeFichiersImport& liste, uint32_t& diagnostics) {
    const bool nomsCourts = ImportsEcrans.NomsCourts();
    for (size_t i = 0; i < noms.size(); ++i) {
        FichierNotesAImporter ligne;
        uint32_t d = LireEnTeteFichierProfesseur(noms[i], ligne);
        // a connected teacher imports his own file only
        if (d == 0 && ProfesseurIndividuelConnecte() && ligne.Professeur != IdentProfesseurConnecte) d = kDiagAutreProfesseur;
        // The detailed analysis is for a lone file, and only once the earlier checks passed. A
        // refusal becomes a diagnostic, so it is reported like the other problems.
        if (d == 0 && noms.size() == 1 && AnalyseFichierNotesOfferte() && !ValiderFichierProfesseur(noms[i], ligne.Professeur))
            d = kDiagAnalyseAnnulee;
        if (d == 0) {
            // a refused warning skips this file only, without a message
            if (ConfirmerAvertissementsImport(ligne)) liste.Ajouter(ligne, nomsCourts);
            continue;
        }
        diagnostics |= d;
        // Going on is offered only while files remain; the last one, or a single one, gets a plain
        // alert.
        if (!SignalerProblemeFichierProfesseur(noms[i], d, noms.size() >= 2 && i + 1 < noms.size())) return;
    }
}

// Overwrites two bytes at offset 46, low byte first: 0x0102 is written as 02 then 01. The file is
// opened for reading and writing so that the rest of its content is kept.
void MarquerFichierImporte(const std::string& chemin, uint16_t valeur) {
    std::fstream f(win::NativePath(chemin), std::ios::in | std::ios::out | std::ios::binary);
    if (!f) return;
    f.seekg(0, std::ios::end);
    // The field ends at byte 48, so a shorter file is left untouched instead of being lengthened.
    if (f.tellg() < std::streamoff(48)) return;
    f.seekp(46);
    const char octets[2] = {char(valeur & 0xFF), char(valeur >> 8)};
    f.write(octets, 2);
}

// Second pass, for one file: it takes the lock again, since the one from the check has been
// released. The merge and its import record share one bracket, which is either kept whole or
// rolled back whole.
ResultatFusionFichierNotes ImporterFichierProfesseur(const std::string& chemin) {
    const TVerrouFichierNotes verrou(chemin);
    if (!verrou.Pris()) return ResultatFusionFichierNotes::Verrouille;
    bool lu = false;
    // the importer: the connected teacher, else the user
    const std::string executant =
        ProfesseurConnecte ? FormaterNomPrenomProfesseur(ProfesseurConnecte, false, true) : G_CodeUtilisateurConnecte;
    const uint32_t numeroFichier = NumeroFichierProfesseur(chemin);
    {
        // This block sets the lifetime: the bracket closes first, then the connected teacher is
        // restored, and only after that is a message shown or the base marked as modified.
        const TEtatProfesseurImportNotes etat;
        // one change for the other stations; a file that fails half-way brings every table back
        TCrochetTable crochet;
        MarquerCrochetBase();
        try {
            LectureFichierProfesseur = true;
            // Both signs of failure count: a false result and the EchecChargement flag, which can
            // be raised even when the call returns true.
            lu = LireFichierBase(chemin) && !EchecChargement;
        } catch (...) {
            lu = false;
        }
        LectureFichierProfesseur = false;
        if (lu) {
            // Taken from the header just read, while Entete still describes the file; the end of
            // the block puts the former value back.
            const uint32_t identProfesseur = Entete.ProfesseurConnecte;
            OublierCrochetBaseMarque();
            // written once the merge is part of the base, in the same bracket: one change for the others
            if (const uint32_t professeur = ProfesseurParIdent(identProfesseur)) {
                // Counted after the merge, so the record holds what the teacher has in the base
                // now, not just what the file brought.
                const ComptesDonneesProfesseur c = CompterDonneesProfesseur(professeur);
                EnregistrerImportationBaseProfesseur(professeur, NumeroBaseFichierNotes(professeur, numeroFichier),
                                                     {c.Devoirs, c.Notes, c.Appreciations, c.Orientations}, executant, Maintenant());
            }
        } else {
            // Returns the tables to the mark set before the read, so a half-read file leaves
            // nothing behind.
            RevenirAuCrochetBaseMarque();
        }
    }
    if (!lu) {
        // The flag is global and is cleared here so that this failure does not spoil the next
        // load.
        EchecChargement = false;
        AfficherMessage(true, TraduireCle("TvlFichierErreurLectureprof1") + "\r\n" + TraduireCle("TvlFichierErreurLectureprof2"), "",
                        gmAlerte, mbOK);
        return ResultatFusionFichierNotes::ErreurLecture;
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    // marked only once the merge is part of the base
    MarquerFichierImporte(chemin, 0);
    return ResultatFusionFichierNotes::Fusionne;
}

// Stops at the first file that is not merged. Those before it stay in the base, since each had its
// own bracket.
bool ImporterFichiersListe(const ListeFichiersImport& liste) {
    for (const FichierNotesAImporter& f : liste.Lignes())
        if (ImporterFichierProfesseur(f.Nom) != ResultatFusionFichierNotes::Fusionne) return false;
    return true;
}

void ImporterFichiersProfesseurs(const std::vector<std::string>& noms) {
    if (noms.empty()) return;
    // The folder is taken from the names as chosen, before archives are unpacked, so the next
    // dialog does not open in a temporary folder.
    EcrireParametreSession(kSessionBaseImportationProfesseur, fs::path(noms.front()).parent_path().string());
    // archives unpacked into a folder of this import alone, removed however it ends
    TDossierArchivesNotes archives;
    std::vector<std::string> fichiers;
    // The loop works on a copy of each name because extraction may change it, and the name is kept
    // only when the call succeeds. The archives object must outlive the merge, as the listed files
    // can lie in its folder.
    for (std::string n : noms)
        if (ExtraireArchiveFichierNotes(n, archives)) fichiers.push_back(n);
    ListeFichiersImport liste;
    uint32_t diagnostics = 0;
    VerifierFichiersProfesseurs(fichiers, liste, diagnostics);
    bool tous = liste.Nombre() > 0 && ImporterFichiersListe(liste);
    // The count is that of the merged lines, not of the files chosen: three files, two of them for
    // the same teacher, announce 2. A single chosen file ends without this message.
    if (tous && noms.size() > 1)
        AfficherMessage(true,
                        TraduireCle("TvlTransfertClientLImportationDe") + " " + std::to_string(liste.Nombre()) + " " +
                            TraduireCle("TvlTransfertClientFichiersProfsTermines"),
                        "", gmInformation, mbOK);
    ActualiserVueCourante(false, 0);
}

namespace {

std::vector<std::string> ChoisirFichiersNotesDialogue(const std::string& dossier, bool plusieurs) {
    QFileDialog d(QApplication::activeWindow(), win::ToQString(TraduireCle("ImpFichiersNotesChoix")), QString::fromStdString(dossier));
    d.setObjectName("DialogueImportFichiersNotes");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(plusieurs ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    d.setNameFilter(win::ToQString(TraduireCle("EcnMenusOpenDialogTvlFilterFusionFichierProf")) + " (*.dvr *.DVR *.zip *.ZIP)");
    std::vector<std::string> noms;
    if (d.exec() != QDialog::Accepted) return noms;
    for (const QString& f : d.selectedFiles())
        if (const auto chemin = win::ProgramPath(f.toStdString())) noms.push_back(*chemin);
    return noms;
}

bool ImportFichiersNotesAutorise() { return BaseChargee() && AdministrationEcrans.AutoriseImportFichierNotes(); }

} // namespace

// In teacher mode, unsaved changes are about to be replaced by the imported data, so the user
// confirms first. That mode also limits the dialog to a single file.
void CommandeImporterFichiersProfesseurs() {
    if (!BaseChargee()) return;
    if (ModeEnseignant() && BaseModifiee() &&
        AfficherMessage(true, TraduireCle("EcnMenusModifsRemplaceesParDonneesImportees") + "\r\n" + TraduireCle("EcnMenusConfirmerContinuer"), "",
                        gmConfirmation, uint8_t(mbOui | mbNon)) != vcl::mrYes)
        return;
    // Automatic saves are suspended while the import runs; the value returned is handed back at
    // the end to restore the earlier setting.
    const bool avant = ImportsEcrans.SauvegardesAutomatiques(false);
    std::string dossier = LireParametreSession(kSessionBaseImportationProfesseur);
    std::error_code ec;
    // A remembered folder that no longer exists gives way to the folder of the open base.
    if (dossier.empty() || !fs::is_directory(win::NativePath(dossier), ec)) dossier = fs::path(CheminBase).parent_path().string();
    const std::vector<std::string> noms = ChoisirFichiersNotesDialogue(dossier, !ModeEnseignant());
    ImporterFichiersProfesseurs(noms);
    ImportsEcrans.SauvegardesAutomatiques(avant);
}

// Records a generated file with the teacher's counts at the moment of the call. It is reached
// through the AjouterGeneration hook.
void EnregistrerGenerationFichierNotes(uint32_t professeur, uint32_t numero, bool parCourrier, double date) {
    const ComptesDonneesProfesseur c = CompterDonneesProfesseur(professeur);
    EnregistrerGenerationBaseProfesseur(professeur, int32_t(numero), parCourrier ? 1 : 0,
                                        {c.Devoirs, c.Notes, c.Appreciations, c.Orientations}, date);
}

// Fills the hooks through which the screens reach this module, then adds the menu command with its
// own condition.
void InitialiserImportFichiersNotes() {
    ImportsEcrans.ImportFichiersNotesOffert = [] { return true; };
    ImportsEcrans.ImporterFichiersNotes = [] { CommandeImporterFichiersProfesseurs(); };
    ImportsEcrans.AjouterGeneration = EnregistrerGenerationFichierNotes;
    RegistreCoquille().AjouterCommande({"CmdImporterFichiersNotesProfesseurs", "ImpCmdImporterFichiersNotes", kMenuEchanges, 40, 0, -1, 0,
                                        [](int32_t) { CommandeImporterFichiersProfesseurs(); }, ImportFichiersNotesAutorise});
}

// A default-built ImportsPourEcrans supplies the initial hooks, so the screens no longer call into
// this module once it has stopped.
void FinaliserImportFichiersNotes() {
    const ImportsPourEcrans d;
    ImportsEcrans.ImportFichiersNotesOffert = d.ImportFichiersNotesOffert;
    ImportsEcrans.ImporterFichiersNotes = d.ImporterFichiersNotes;
    ImportsEcrans.AjouterGeneration = d.AjouterGeneration;
}

} // namespace tvl
