/*
 * Drives the unattended import of files dropped in a watched folder. VerifierImportAutomatique is
 * called again and again: a first pass finds that files have changed and sets EnAttente, and a
 * later pass does the import, so detection and import never share a pass. The schedule and the
 * dates of the last files handled live in the base's block, decoded into ParametresImportAuto,
 * changed in memory and saved again; what must only last between passes sits in the single
 * EtatImportAuto. Failures end up as bits of the problem word, which AfficherBilanImportAuto turns
 * into a message once the run has closed its bracket. Guard objects undo the run's global changes
 * on each way out, exceptions included.
 */
#include "timetable/ImportAutoVyx.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "foundation/ChaineRessource.h"
#include "foundation/DateHeure.h"
#include "foundation/QzFile.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"
#include "tables/ElementsImport.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "timetable/ImportVyx.h"
#include "timetable/ListesImportVyx.h"
#include "timetable/PiloteImportVyx.h"

namespace tvl {

std::function<double()> HorlogeImportAuto;

const char* const kFichiersSurveillesVyx[5] = {"VYX_COURS.DBF", "VYX_ANNULATIONCOURS.DBF", "VYX_RELATIONCOURSSUBSTITUT.DBF",
                                               "VYX_ABSENCE.DBF", "VYX_CONSTANTE.DBF"};

namespace {

// Offsets of the block.
constexpr size_t kHeureImportAuto = 8, kFrequenceImportAuto = 16, kProchaineImportAuto = 328;
// A watched file written less than this long ago (in days: 3 min 36 s) may still be being written.
constexpr double kDelaiStabiliteImportAuto = 0.0025;
// The permanent mode tries files that failed again after five minutes.
constexpr double kCinqMinutesImportAuto = 5.0 / (24 * 60);

double MaintenantImportAuto() { return HorlogeImportAuto ? HorlogeImportAuto() : Maintenant(); }

// The time of day as a fraction: 100.75 gives 0.75, which is 18:00.
double HeureDuJour(double d) { return d - std::floor(d); }

std::string NomProduitImportAuto(uint8_t produit) { return produit == kProduitImportAutoPlanning ? "DRUMELIN" : "VYX"; }

// A separator is added only if the folder lacks one. When no file is found under either spelling,
// the path as built is returned, so the caller always gets a name to test.
std::string CheminSurveille(const std::string& dossier, const char* nom) {
    std::string chemin = dossier;
    if (!chemin.empty() && chemin.back() != '/' && chemin.back() != '\\') chemin += '/';
    chemin += nom;
    // the product may write its names in another case
    if (!TFile::Existe(chemin)) {
        const std::string reel = TFile::NomReel(chemin);
        if (!reel.empty()) return reel;
    }
    return chemin;
}

// While a run is going: the flag, the running kind and data kinds, all cleared however it ends.
struct GardeExecutionImportAuto {
    // Besides guarding against re-entry, the destructor puts TypeImport back to kImportAucun.
    // VerifierImportAutomatique refuses to start on any other value, so a run that left it set
    // would block all later ones.
    explicit GardeExecutionImportAuto(EtatImportAuto& e) : etat(e) { etat.EnCours = true; }
    ~GardeExecutionImportAuto() {
        ImportVyx().DonneesAImporter = 0;
        ImportVyx().TypeImport = kImportAucun;
        etat.EnCours = false;
    }
    EtatImportAuto& etat;
};

struct GardeStockagesImportAuto {
    GardeStockagesImportAuto() { StockagesImportCreer(); }
    ~GardeStockagesImportAuto() {
        StockagesImportLiberer();
        LibererTableImport(TableElementsImport);
        LibererTableImport(TableLiensImport);
    }
};

// The plain messages of a run (a damaged file's, the dBase unit's) kept until the run has let the
// base go: unattended, nobody may be waited for while every station is held. Questions are not
// deferred: an automatic run asks none.
struct MessagesDifferesImportAuto {
    // The two handlers are saved by these initialisers, before the constructor's body replaces
    // them. The replacements capture this, so the object must stay where it was built until Rendre
    // has run.
    decltype(ControlesDonnees.AfficherMessage) afficher = ControlesDonnees.AfficherMessage;
    decltype(ControlesDonnees.MessageAvecBoutons) boutons = ControlesDonnees.MessageAvecBoutons;
    std::vector<std::function<void()>> differes;
    bool rendu = false;
    MessagesDifferesImportAuto() {
        ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string& titre) {
            differes.push_back([this, texte, titre] { afficher(texte, titre); });
        };
        ControlesDonnees.MessageAvecBoutons = [this](const std::string& texte, uint8_t genre, uint8_t b) {
            // Only a message with the single OK button can be put off, because its answer is known
            // beforehand: the caller gets mrOk at once. Anything else goes straight to the saved
            // handler.
            if (b != mbOK) return boutons(texte, genre, b);
            differes.push_back([this, texte, genre, b] { boutons(texte, genre, b); });
            return int(vcl::mrOk);
        };
    }
    void Rendre() {
        if (rendu) return;
        rendu = true;
        ControlesDonnees.AfficherMessage = afficher;
        ControlesDonnees.MessageAvecBoutons = boutons;
    }
    void Montrer() {
        // The handlers are restored first. The messages then reach the screen, and nothing raised
        // while they are shown can be appended to the list being walked.
        Rendre();
        for (const auto& m : differes) m();
        differes.clear();
    }
    // If Montrer was never reached, the handlers are still restored, and the messages kept are
    // dropped without being shown.
    ~MessagesDifferesImportAuto() { Rendre(); }
};

// The problem bit of a failure, unless that same failure was reported already.
void NoterEchecImportAuto(EtatImportAuto& e, uint16_t bit, const std::string& quoi, double maintenant) {
    // These dates and the five-minute limit let VerifierImportAutomatique recognise the same files
    // and leave them alone for a while. Both are noted even when the failure has been reported
    // already; only the report is skipped.
    e.DatesEchec = e.DatesCourantes;
    e.EssaiSuivant = maintenant + kCinqMinutesImportAuto;
    // The identity joins the bit, the detail and the five dates, for example
    // "256|path|date1|...|date5". A file written again therefore makes a new failure, reported
    // afresh. The bit is added to the word with OR, so that problems not yet shown are kept.
    std::string identite = std::to_string(bit) + "|" + quoi;
    for (double d : e.DatesCourantes) identite += "|" + std::to_string(d);
    if (identite == e.EchecSignale) return;
    e.EchecSignale = identite;
    ModifierMotProblemesImport(uint16_t(MotProblemesImportVyx() | bit));
}

// The import itself (steps 5.1 to 5.4); True in `annule` when the driver abandoned it.
void ExecuterImportAuto(ParametresImportAuto& p, EtatImportAuto& e, double maintenant, bool& annule) {
    EtatImportVyx& imp = ImportVyx();
    const bool planning = p.Produit == kProduitImportAutoPlanning;
    imp.TypeImport = planning ? kImportAutomatiquePlanning : kImportAutomatiqueVyx;
    imp.DonneesAImporter = planning ? kDonneesEmploiDuTemps : kDonneesEmploiDuTemps | kDonneesAbsencesProfesseurs;
    // Stays true unless the driver says otherwise, so a run whose files cannot be opened counts as
    // abandoned and the view is not refreshed.
    annule = true;
    DefinirDossierImport(p.Dossier, imp.TypeImport);
    LireVersionProduit(!planning);
    {
        TCrochetTable crochet;
        // Declared after the bracket, so destroyed before it: the import's stores and tables are
        // freed while the bracket is still open.
        GardeStockagesImportAuto stockages;
        ConstruireListeFichiersImport();
        std::string echec;
        if (FichiersImportAccessibles(&echec)) {
            ImporterDonneesVyx(annule);
            // The dates are saved even when the driver abandoned the import, so the same files are
            // not imported again until one changes. They are the dates noted at detection: a file
            // rewritten since then differs from them and is found at a later check.
            p.DatesSauvees = e.DatesCourantes;
            ModifierParametresImportAuto(p);
            e.EchecSignale.clear();
            e.EssaiSuivant = 0;
        } else {
            NoterEchecImportAuto(e, kProblemePasDeDBF, echec, maintenant);
        }
    }
}

} // namespace

ParametresImportAuto DecoderParametresImportAuto(const BlocImportAuto& b) {
    ParametresImportAuto p;
    p.Mode = b[kImportAutoActif];
    p.Heure = LireDouble(b.data() + kHeureImportAuto);
    p.Frequence = int32_t(LireU32(b.data() + kFrequenceImportAuto));
    // The folder is a length byte followed by its characters, in a 256-byte field.
    const uint8_t n = std::min<uint8_t>(b[kImportAutoNomSource], 255);
    p.Dossier.assign(reinterpret_cast<const char*>(b.data() + kImportAutoNomSource + 1), n);
    for (size_t i = 0; i < 5; ++i) p.DatesSauvees[i] = LireDouble(b.data() + kImportAutoEntrees + 8 * i);
    p.MotProblemes = LireU16(b.data() + kImportAutoAlerte);
    p.JeuDonnees = b[kImportAutoOptionsAlerte];
    p.ProchaineExecution = LireDouble(b.data() + kProchaineImportAuto);
    p.Produit = b[kImportAutoGenreSource];
    return p;
}

void CoderParametresImportAuto(const ParametresImportAuto& p, BlocImportAuto& b) {
    b[kImportAutoActif] = p.Mode;
    EcrireDouble(p.Heure, b.data() + kHeureImportAuto);
    EcrireU32(uint32_t(p.Frequence), b.data() + kFrequenceImportAuto);
    const size_t n = std::min<size_t>(p.Dossier.size(), 255);
    // The whole field is cleared first, so that a shorter folder leaves no tail of the longer one
    // before it. A path over 255 bytes is cut to what the length byte can hold.
    std::memset(b.data() + kImportAutoNomSource, 0, 256);
    b[kImportAutoNomSource] = uint8_t(n);
    std::memcpy(b.data() + kImportAutoNomSource + 1, p.Dossier.data(), n);
    for (size_t i = 0; i < 5; ++i) EcrireDouble(p.DatesSauvees[i], b.data() + kImportAutoEntrees + 8 * i);
    EcrireU16(p.MotProblemes, b.data() + kImportAutoAlerte);
    b[kImportAutoOptionsAlerte] = p.JeuDonnees;
    EcrireDouble(p.ProchaineExecution, b.data() + kProchaineImportAuto);
    b[kImportAutoGenreSource] = p.Produit;
}

ParametresImportAuto ParametresImportAutoCourants() { return DecoderParametresImportAuto(Entete.Parametres344); }

bool ModifierParametresImportAuto(const ParametresImportAuto& p) {
    // Starts from the current block so that bytes without a field keep their value. The problem
    // word is also taken from there: the caller's copy may date from before a run that added bits,
    // and saving it would wipe them.
    BlocImportAuto b = Entete.Parametres344;
    ParametresImportAuto q = p;
    q.MotProblemes = LireU16(b.data() + kImportAutoAlerte);
    CoderParametresImportAuto(q, b);
    return AdministrationEcrans.ModifierParametresImportAuto(b);
}

bool FichierSurveilleVyx(uint8_t produit, size_t i) { return produit != kProduitImportAutoPlanning || i == 0 || i == 4; }

std::string DossierParDefautImportAuto(uint8_t produit) {
    return LireParametreSession(produit == kProduitImportAutoPlanning ? kSessionBaseDm : kSessionBaseVyx);
}

double ProchaineExecutionPourHeure(double heure, double maintenant) {
    const double h = HeureDuJour(heure);
    const double jour = std::floor(maintenant);
    // At 100.75 (18:00), an hour of 0.25 (06:00) gives 101.25, tomorrow; at 100.10 it gives
    // 100.25, today. At the exact moment the answer is tomorrow, so the result is always later
    // than now.
    return (maintenant < jour + h ? jour : jour + 1) + h;
}

void ChoisirHeureFixeImportAuto(ParametresImportAuto& p, double maintenant) {
    p.Mode = 1;
    // Wraps past midnight: chosen at 23:30, the hour becomes 00:30 and the next run falls on the
    // following day.
    p.Heure = HeureDuJour(maintenant + 1.0 / 24);
    p.ProchaineExecution = ProchaineExecutionPourHeure(p.Heure, maintenant);
}

void ChoisirModeImportAuto(ParametresImportAuto& p, int32_t mode, double maintenant) {
    switch (mode) {
    case 1: ChoisirHeureFixeImportAuto(p, maintenant); break;
    case 2:
        p.Mode = 2;
        p.Frequence = 1;
        p.ProchaineExecution = maintenant + 1.0 / 24;
        break;
    case 3:
        p.Mode = 3;
        // A next run of 0 is always past, so ImportAutoDu finds this mode due at every check. An
        // unknown mode changes nothing.
        p.ProchaineExecution = 0;
        break;
    default: break;
    }
}

bool ImportAutoDu(const ParametresImportAuto& p, double maintenant, bool enAttente, bool aRevoir) {
    return maintenant >= p.ProchaineExecution || enAttente || aRevoir;
}

void AvancerProchaineExecution(ParametresImportAuto& p, double maintenant) {
    // The frequency is clamped because it comes from the base: 0 would give a step of nothing.
    // With 3 hours the step is 0.125, so a run planned at 100.5 and checked at 100.55 moves to
    // 100.625; checked at 110, it moves to 110.125.
    const double pas = p.Mode == 1 ? 1.0 : std::clamp(p.Frequence, 1, 12) / 24.0;
    if (p.Mode != 1 && p.Mode != 2) return;
    p.ProchaineExecution += pas;
    // a moment long past (a base not opened for weeks, a block without one) would make every pass
    // due and save the block each time: the next moment is taken from now instead
    if (p.ProchaineExecution <= maintenant)
        p.ProchaineExecution = p.Mode == 1 ? ProchaineExecutionPourHeure(p.Heure, maintenant) : maintenant + pas;
}

EtatImportAuto& EtatImportAutoVyx() {
    static EtatImportAuto e;
    return e;
}

void ReinitialiserEtatImportAuto() { EtatImportAutoVyx() = EtatImportAuto{}; }

bool DetecterFichiersModifies(const ParametresImportAuto& p, double maintenant) {
    EtatImportAuto& e = EtatImportAutoVyx();
    bool change = false, recent = false;
    for (size_t i = 0; i < 5; ++i) {
        if (!FichierSurveilleVyx(p.Produit, i)) {
            e.DatesCourantes[i] = 0;
            continue;
        }
        const double d = TFile::DateModification(CheminSurveille(p.Dossier, kFichiersSurveillesVyx[i]));
        // A date of 0 is not a change, even if a date was saved. That 0 is saved by the next run,
        // so the file counts as changed when it comes back.
        if (d == 0) {
            e.DatesCourantes[i] = 0;
        } else if (d == p.DatesSauvees[i]) {
            // Dates are compared for equality, not order: a file replaced by an older copy is a
            // change too.
            e.DatesCourantes[i] = d;
        } else if (d < maintenant - kDelaiStabiliteImportAuto) {
            e.ARevoir = false;
            e.EnAttente = true;
            e.DatesCourantes[i] = d;
            change = true;
        } else {
            // still being written, perhaps: looked at again at the next check
            recent = true;
            change = true;
        }
    }
    // a settled file beside one still being written imports nothing yet: the export may be half done
    if (recent) {
        e.ARevoir = true;
        e.EnAttente = false;
    }
    return change;
}

bool FichiersImportAccessibles(std::string* echec) {
    if (!TableElementsImport) return false;
    const uint32_t n = StockageNombreRecords(TableElementsImport);
    std::vector<uint32_t> numeros;
    // The record numbers are gathered first, from positions starting at 1, and the files are
    // tested afterwards.
    for (uint32_t i = 1; i <= n; ++i) numeros.push_back(StockageRecordALaPosition(TableElementsImport, i, 0));
    for (uint32_t numero : numeros) {
        const std::optional<ElementImport> el = ElementImportDe(numero);
        if (!el || !el->EstFichier) continue;
        const std::string chemin = CheminElementImport(numero);
        bool ok = true;
        if (el->Present) {
            try {
                // The size itself is not used: asking for it is the test that the file opens. Only
                // EFOpenError is taken as a refusal; any other exception goes up to
                // VerifierImportAutomatique.
                TFile::Taille(chemin);
            } catch (const EFOpenError&) {
                ok = false;
            }
        } else {
            ok = !EstElementRequis(numero);
        }
        if (!ok) {
            if (echec) *echec = chemin;
            return false;
        }
    }
    return true;
}

bool AfficherBilanImportAuto() {
    EtatImportAuto& e = EtatImportAutoVyx();
    uint16_t mot = MotProblemesImportVyx();
    if (mot == 0) return true;
    if (!CoquilleDonnees.EstSuperviseurConnecte() || e.BilanEnCours) return false;
    e.BilanEnCours = true;
    const ParametresImportAuto p = ParametresImportAutoCourants();
    const std::string produit = NomProduitImportAuto(p.Produit);
    // Cleared before the message is shown, while the local copy still drives the choice below. A
    // problem noted meanwhile is thus kept for the next report.
    ModifierMotProblemesImport(0);
    std::string message;
    const struct {
        uint16_t Bit;
        const char* Cle;
    } kAvecTitre[] = {
        {kProblemeAnneeDifferente, "TvlVyxAnnulAnneeDifferente"},
        {kProblemePremierLundi, "TvlVyxAnnulPremierLundi"},
        {kProblemePremierJourSemaine, "TvlVyxAnnulPremierJourSemaineDifferent"},
        {kProblemeJoursOuvres, "TvlVyxAnnulJoursOuvres"},
        {kProblemeCorrespondance, "TvlVyxAnnulCorrespondance"},
        {kProblemeLibellesHeure, "TvlVyxAnnulLibellesHeure"},
        {kProblemeParametresGrille, "TvlVyxAnnulParametresGrille"},
        {kProblemePasDeDBF, "TvlVyxAnnulPasDeDBF"},
        {kProblemeCahierDeTextes, "TvlVyxAnnulationCahierDeTextes"},
        {kProblemeErreurImport, "TvlVyxAnnulErreurImport"},
    };
    // One message is shown at most: each match replaces the one before, so the last matching row
    // wins. With both kProblemePasDeDBF and kProblemeErreurImport set, only the import error is
    // told.
    for (const auto& m : kAvecTitre) {
        if (!(mot & m.Bit)) continue;
        if (m.Bit == kProblemePasDeDBF) message = TraduireCle(m.Cle) + p.Dossier;
        else if (m.Bit == kProblemeCahierDeTextes) message = TraduireCle(m.Cle);
        else message = FormaterChaine(TraduireCle(m.Cle), {produit});
    }
    std::string titre;
    if (!message.empty()) {
        titre = TraduireCle(p.Produit == kProduitImportAutoPlanning ? "TvlDmImportAnnule" : "TvlVyxAbsProfImportAnnule");
    } else {
        // These two bits are told only when no row of the table matched, under an empty title, and
        // the second replaces the first.
        if (mot & 0x0200) message = TraduireCle("TvlVyxImportSuppDJ") + p.Dossier + " " + TraduireCle("TvlVyxImportSontCorrects");
        if (mot & 0x0400) message = TraduireCle("TvlVyxAnnulChgtClasse");
    }
    if (!message.empty()) AfficherMessage(true, message, titre, gmInformation, mbOK);
    e.BilanEnCours = false;
    return true;
}

void VerifierImportAutomatique() {
    EtatImportAuto& e = EtatImportAutoVyx();
    if (e.EnCours || e.DialogueOuvert || !BaseChargee()) return;
    if (!AdministrationEcrans.EstAdministrateurEnModification() || !CoquilleDonnees.EstSuperviseurConnecte()) return;
    // another import, or the chooser of the imports, is under way
    if (ImportVyx().TypeImport != kImportAucun) return;
    ParametresImportAuto p = ParametresImportAutoCourants();
    if (p.Mode == 0) return;
    const double maintenant = MaintenantImportAuto();
    if (!ImportAutoDu(p, maintenant, e.EnAttente, e.ARevoir)) return;
    // Fills the local copy only; the base receives the folder when these settings are next saved.
    if (p.Dossier.empty()) p.Dossier = DossierParDefautImportAuto(p.Produit);
    // Held to the end of the function, so a check triggered while the messages or the report are
    // on screen returns at once.
    GardeExecutionImportAuto garde(e);
    if (!e.EnAttente) {
        // the passes made while a file settles do not move the schedule on
        const double avant = p.ProchaineExecution;
        // A pass made only because of ARevoir, before the planned moment, leaves the schedule
        // alone. In mode 3 the value stays 0, so the test below avoids saving the block at every
        // pass.
        if (maintenant >= p.ProchaineExecution) AvancerProchaineExecution(p, maintenant);
        // kept in the base: a header value changed outside a bracket is read again at the next one
        if (p.ProchaineExecution != avant) ModifierParametresImportAuto(p);
        DetecterFichiersModifies(p, maintenant);
        // the same files that failed are tried again at the next scheduled moment only
        if (e.EnAttente && e.DatesCourantes == e.DatesEchec && maintenant < e.EssaiSuivant) e.EnAttente = false;
        return;
    }
    bool annule = true;
    MessagesDifferesImportAuto differes;
    try {
        ExecuterImportAuto(p, e, maintenant, annule);
    } catch (...) {
        annule = true;
        NoterEchecImportAuto(e, kProblemeErreurImport, "erreur", maintenant);
    }
    // Cleared whatever the outcome, so that the next pass detects again instead of repeating the
    // import. After a failure the saved dates are unchanged, which is how the files are found
    // again.
    e.EnAttente = false;
    differes.Montrer();
    AfficherBilanImportAuto();
    if (!annule) CoquilleEcrans.ActualiserVueCourante(true, 0);
}

void InitialiserImportAutoVyx() {
    EmploiDuTempsEcrans.VerifierImportAutomatique = VerifierImportAutomatique;
}

void FinaliserImportAutoVyx() {
    // The hook gets back the value it has in a freshly built EmploiDuTempsPourEcrans, and the
    // state is reset so that a later start inherits no pending import or noted failure.
    EmploiDuTempsEcrans.VerifierImportAutomatique = EmploiDuTempsPourEcrans{}.VerifierImportAutomatique;
    ReinitialiserEtatImportAuto();
}

} // namespace tvl
