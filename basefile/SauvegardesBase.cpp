/*
 * Runs the numbered backups of the open base. A registered task carries the settings and the
 * schedule, and TSauvegardeBase borrows it by reference to write one copy. Sauvegarder picks the
 * number, makes sure the folder exists, locks the target, stamps the date and then calls
 * EcrireCopie, which writes to the path just stored. Failures set Echec on the task and come back
 * as a new TErreur. The registered task is a plain pointer that may be null, and nothing here owns
 * it.
 */
#include "basefile/SauvegardesBase.h"

#include <cmath>
#include <filesystem>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTacheSauvegardeTavelin, TTacheSauvegarde)

namespace fs = std::filesystem;

namespace {

TTacheSauvegardeTavelin* tacheProgramme = nullptr;

std::string Rogner(const std::string& s) {
    const auto debut = s.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos) return {};
    const auto fin = s.find_last_not_of(" \t\r\n");
    return s.substr(debut, fin - debut + 1);
}

// Only the first "%s" is replaced; a format without one comes back unchanged and the value is
// dropped.
std::string Formater(const std::string& format, const std::string& valeur) {
    std::string t = format;
    if (const auto p = t.find("%s"); p != std::string::npos) t.replace(p, 2, valeur);
    return t;
}

void Tracer(const std::string& ligne) {
    if (TCustomTraceur* t = TraceurParDefaut()) t->TracerLigne(ligne);
}

void Indenter(int32_t pas) {
    if (TCustomTraceur* t = TraceurParDefaut()) t->SetNiveau(t->Niveau() + pas);
}

bool Egaux(const ParametresSauvegarde& a, const ParametresSauvegarde& b) {
    return a.Active == b.Active && a.Nombre == b.Nombre && a.Dossier == b.Dossier && a.DerniereCopie == b.DerniereCopie &&
           a.DerniereDate == b.DerniereDate;
}

} // namespace

TTacheSauvegardeTavelin::TTacheSauvegardeTavelin() : TTacheSauvegarde(true) {
    PeriodeParDefaut = 1.0;
    Reinitialiser();
    SetActif(false);
    Echec = false;
    Suspendue = false;
}

// A task that was never registered, or has been replaced, must not clear the pointer to the
// current one.
TTacheSauvegardeTavelin::~TTacheSauvegardeTavelin() {
    if (tacheProgramme == this) tacheProgramme = nullptr;
}

// The counter, Echec and Suspendue keep their values; only the settings and the schedule go back.
void TTacheSauvegardeTavelin::Reinitialiser() {
    Parametres = ParametresSauvegarde{};
    ReprogrammerParDefaut();
}

void TTacheSauvegardeTavelin::ReprogrammerParDefaut() {
    SetPeriode(0);
    // The whole part of a TDateTime is the day: 45000.75 (18:00) becomes 45000.0, that day's
    // midnight.
    SetDebut(std::floor(double(Horloge())));
    SetActif(false);
}

bool TTacheSauvegardeTavelin::PeutSauvegarder() { return BaseChargee() && !Suspendue && ProfondeurVerrou == 0; }

TTacheSauvegardeTavelin* TacheSauvegardeProgramme() { return tacheProgramme; }

// The archiving settings are reset even when no task is registered.
void ReinitialiserReglagesBase() {
    if (tacheProgramme) tacheProgramme->Reinitialiser();
    Entete.Archivage = ParametresArchivage{};
}
void DeclarerTacheSauvegarde(TTacheSauvegardeTavelin* tache) { tacheProgramme = tache; }

void AppliquerParametresSauvegarde(TTacheSauvegardeTavelin& tache, const ParametresSauvegarde& p) {
    ParametresSauvegarde lu = p;
    // Trimmed before comparing, so a folder differing from the task's only by outer blanks causes
    // no assignment.
    lu.Dossier = Rogner(lu.Dossier);
    if (Egaux(lu, tache.Parametres)) return;
    tache.Parametres = lu;
}

// The trimmed folder is also stored back in the task, so task and header agree afterwards.
ParametresSauvegarde ParametresSauvegardeAEcrire(TTacheSauvegardeTavelin& tache) {
    tache.Parametres.Dossier = Rogner(tache.Parametres.Dossier);
    return tache.Parametres;
}

std::string NomCopieSauvegarde(const std::string& cheminBase, int32_t numero) {
    fs::path nom = fs::path(cheminBase).filename();
    // Only the last extension goes: "Ecole.A.TVL" with 2 gives "Ecole.A_SAUV2.TVL".
    nom.replace_extension();
    return nom.string() + "_SAUV" + std::to_string(numero) + ".TVL";
}

TErreur* TSauvegardeBase::Sauvegarder() {
    Tracer("Sauvegarder() >>> Pour sauvegarde.");
    Indenter(1);
    // The destructor restores the trace level on every return path.
    struct Fin {
        ~Fin() {
            Indenter(-1);
            Tracer("Sauvegarder() <<<");
        }
    } fin;
    const std::string prefixe = TraduireCle("TvlSauvegardeErreurSauvegarder") + " ";
    int32_t n = int32_t(tache_.Compteur());
    // With Nombre at 3, a counter of 4 restarts at 1 and overwrites the oldest number; 2 is used
    // as it is.
    if (n == 0 || n > tache_.Parametres.Nombre) {
        tache_.SetCompteur(1);
        n = 1;
    }
    tache_.Parametres.DerniereCopie = n;
    const std::string nom = NomCopieSauvegarde(CheminBase, n);
    const std::string dossier = Rogner(tache_.Parametres.Dossier);
    std::error_code ec;
    const fs::path natif(win::NativePath(dossier));
    // The folder is tested again after creation, and that second test decides, whatever
    // create_directories reported.
    if (dossier.empty() || (!fs::is_directory(natif, ec) && (fs::create_directories(natif, ec), !fs::is_directory(natif, ec)))) {
        const std::string texte = Formater(TraduireCle("TvlSauvegardeCreationRepertoireImpossible"), dossier);
        tache_.Echec = true;
        Tracer(texte);
        return new TErreur(prefixe + texte);
    }
    const std::string copie = (fs::path(dossier) / nom).string();
    derniereCopie_ = copie;
    // Taken before the date is stamped, so a refused lock leaves DerniereDate unchanged.
    TVerrouFichier verrou;
    const std::string cheminVerrou = CheminVerrou(copie);
    if (verrou.Prendre(cheminVerrou) != ResultatVerrou::Pris) {
        tache_.Echec = true;
        Tracer(Formater(TraduireCle("TvlSauvegardeCreationSemaphoreImpossible"), cheminVerrou));
        return new TErreur(prefixe + Formater(TraduireCle("TvlSauvegardeCreationSemaphoreImpossible"), cheminVerrou));
    }
    tache_.Parametres.DerniereDate = double(tache_.Horloge());
    const bool ecrit = EcrireCopie();
    // The empty bracket lets the other stations see the base as it was written.
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    verrou.Liberer();
    if (!ecrit) {
        // The copy's own message has been shown; the task still hears of it.
        tache_.Echec = true;
        return new TErreur(prefixe + TraduireCle("TvlFichierCopieEchouee") + " " + copie);
    }
    return nullptr;
}

// Relies on derniereCopie_, which Sauvegarder sets first. The result stays false unless the
// procedure run under the wait window sets it.
bool TSauvegardeBase::EcrireCopie() {
    bool ecrit = false;
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlSauvegardeEnCours"),
                                              [&] { ecrit = CopierBaseSous(derniereCopie_, false, false); });
    return ecrit;
}

void InitialiserSauvegardesBase() {}

void FinaliserSauvegardesBase() { tacheProgramme = nullptr; }

} // namespace tvl
