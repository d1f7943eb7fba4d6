#include "basefile/NettoyageBase.h"

#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "basefile/EnteteBase.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

OptionsNettoyage OptionsNettoyageBase;

namespace {

constexpr uint8_t kCommandeSuppression = 3;
// The ending year: its first date and the 364 days after it.
constexpr double kDureeAnnee = 364;

// The record numbers of a table in Ident order, taken before anything is deleted.
std::vector<uint32_t> Numeros(TUniteTable& u) {
    std::vector<uint32_t> numeros;
    if (!u.Table()) return numeros;
    numeros.reserve(u.Compter());
    u.Parcourir(1, [&] {
        numeros.push_back(StockageNumeroRecordCourant(u.Table()));
        return false;
    });
    return numeros;
}

// Each record made current in turn; one deleted meanwhile is passed over.
void PourChaqueRecord(TUniteTable& u, const std::function<void()>& action) {
    for (uint32_t n : Numeros(u))
        if (StockageAllerAuRecord(u.Table(), n)) action();
}

// Every record of the table goes, through its unit's journalled deletion (a placeholder's raw
// records as well); one its table refuses stays.
void ViderTable(const char* tag) {
    TUniteTable* u = UniteParTag(tag);
    if (!u || !u->Table()) return;
    const uint32_t commande = u->Commande(kCommandeSuppression, 0);
    PourChaqueRecord(*u, [&] { u->Supprimer(commande); });
}

void Vider(std::initializer_list<const char*> tags) {
    for (const char* tag : tags) ViderTable(tag);
}

// The ending year as the base holds it before its first date moves.
struct AnneeFinissante {
    double Debut = 0, Fin = 0;
    bool Chevauche(double debut, double fin) const { return debut <= Fin && fin >= Debut; }
};

void NouvelIdentifiant() {
    static std::mt19937 alea{std::random_device{}()};
    Entete.IdentifiantBase = static_cast<uint16_t>(std::uniform_int_distribution<int>(0, 65534)(alea));
}

void RouvrirSaisies() {
    PourChaqueRecord(UniteRelationsPeriodeClasse(), [] {
        ModifierClotureNoteRelationPeriodeClasse(false);
        ModifierClotureApprRelationPeriodeClasse(false);
    });
}

void ReinitialiserClasse() {
    Classe c = ClasseCourante();
    c.ProfPrincipal = c.ProfPrincipal2 = 0;
    for (double& d : c.DatesConseil) d = 0;
    ClasseInitialiserDatesBulletins(c);
    ModifierClasse(c, false);
}

// The links of every pupil, gathered in one walk of each table.
struct LiensEleves {
    std::map<uint32_t, std::vector<uint32_t>> Classes, Groupes, Options;
};

LiensEleves RassemblerLiens(const AnneeFinissante& annee) {
    LiensEleves l;
    PourChaqueRecord(UniteRelationsClasseEleve(), [&] {
        const RelationClasseEleve& r = RelationClasseEleveCourante();
        if (annee.Chevauche(r.DateDebut, r.DateFin)) l.Classes[r.Eleve].push_back(StockageNumeroRecordCourant(UniteRelationsClasseEleve().Table()));
    });
    PourChaqueRecord(UniteRelationsGroupeEleve(), [&] {
        const RelationGroupeEleve& r = RelationGroupeEleveCourante();
        if (annee.Chevauche(r.DateDebut, r.DateFin)) l.Groupes[r.Eleve].push_back(StockageNumeroRecordCourant(UniteRelationsGroupeEleve().Table()));
    });
    PourChaqueRecord(UniteRelationsMatiereEleve(), [&] {
        l.Options[RelationMatiereEleveCourante().Eleve].push_back(StockageNumeroRecordCourant(UniteRelationsMatiereEleve().Table()));
    });
    return l;
}

void ReinitialiserEleve(uint32_t eleve, const AnneeFinissante& annee, LiensEleves& liens) {
    TUniteTable& eleves = UniteEleves();
    Eleve image = EleveCourant();
    image.ClassePrecedente = LireClasseEleveEntreDates(eleve, annee.Debut, annee.Fin);
    image.AnneePrecedente = image.AnneeCourante;
    image.AnneeCourante.Mef = 0;
    image.AnneeCourante.Redoublant = 0;
    image.Entreprise = image.MaitreStage = 0;
    if (StockageAllerAuRecord(eleves.Table(), eleve)) ModifierEleve(image, false);

    // last year's options go, this year's become last year's (or are copied there)
    TUniteTable& options = UniteRelationsMatiereEleve();
    const std::vector<uint32_t> siennes = liens.Options[eleve];
    for (uint32_t n : siennes)
        if (StockageAllerAuRecord(options.Table(), n) && RelationMatiereEleveCourante().Annee == 0) SupprimerRelationMatiereEleve();
    for (uint32_t n : siennes) {
        if (!StockageAllerAuRecord(options.Table(), n) || RelationMatiereEleveCourante().Annee != 1) continue;
        if (OptionsNettoyageBase.SupprimerOptionsEleves) RelationMatiereEleveVersAnneePrecedente();
        else RelationMatiereEleveCopierVersAnneePrecedente();
    }

    for (uint32_t n : liens.Groupes[eleve])
        if (StockageAllerAuRecord(UniteRelationsGroupeEleve().Table(), n)) GroupeSupprimerAppartenance();
    for (uint32_t n : liens.Classes[eleve])
        if (StockageAllerAuRecord(UniteRelationsClasseEleve().Table(), n)) SupprimerRelationClasseEleve();
}

void TraiterEleves(const AnneeFinissante& annee) {
    TUniteTable& eleves = UniteEleves();
    if (OptionsNettoyageBase.SupprimerEleves) {
        // a pupil the multi-year history refers to (this year's archive, older years) stays as a
        // former pupil: deleted, his history would point at nobody
        PourChaqueRecord(eleves, [&] {
            if (ResultatsDonnees.EleveAHistorique(StockageNumeroRecordCourant(eleves.Table()))) ArchiverEleve();
            else SupprimerEleve();
        });
        return;
    }
    LiensEleves liens = RassemblerLiens(annee);
    for (uint32_t eleve : Numeros(eleves))
        if (StockageAllerAuRecord(eleves.Table(), eleve)) ReinitialiserEleve(eleve, annee, liens);
    // the coefficient-set links of the pupils carry last year's choices only
    ViderTable(".REJ");
}

void SupprimerCours() {
    // the links of a course go with it while the courses are placeholders
    Vider({".COU", ".RCP", ".RCR", ".ANC"});
    PourChaqueRecord(UniteServices(), [] {
        Service s = ServiceCourant();
        if (s.VolumeHoraire == 0) return;
        s.VolumeHoraire = 0;
        ModifierService(s);
    });
}

void TraiterServices() {
    TUniteTable& services = UniteServices();
    if (OptionsNettoyageBase.SupprimerServices) {
        PourChaqueRecord(services, [] { SupprimerServiceCourant(); });
    } else if (OptionsNettoyageBase.SupprimerSousServices) {
        PourChaqueRecord(services, [] {
            if (ServiceCourant().Principal == 0) SupprimerServiceCourant();
        });
    }
}

// The tables that start anew, empty, whatever they held.
void RecreerTablesVides() {
    Vider({".TLG", ".IID", ".IRQ", ".IRG", ".IRC", ".STU", ".STP", ".IRE", ".IRA", ".IEV", ".IEC", ".IEG", ".IEP"});
}

void RemettreCompteursAZero() {
    for (const std::string& tag : TablesCompteursRemisAZero()) {
        TUniteTable* u = UniteParTag(tag);
        if (u && u->Table() && u->Compter() == 0) u->Compteur() = 0;
    }
}

void FixerDatesClotureVieScolaire() {
    PourChaqueRecord(UniteRelationsPeriodeClasse(), [] { RecalculerDateClotureVSRelationPeriodeClasse(); });
}

// One step: its wait text (empty: run without a wait window) and its work.
struct EtapeNettoyage {
    std::string Texte;
    std::function<void(const AnneeFinissante&)> Executer;
};

std::vector<EtapeNettoyage> Etapes() {
    const OptionsNettoyage& o = OptionsNettoyageBase;
    std::vector<EtapeNettoyage> e;
    auto vider = [](std::initializer_list<const char*> tags) {
        std::vector<const char*> t(tags);
        return [t](const AnneeFinissante&) {
            for (const char* tag : t) ViderTable(tag);
        };
    };
    if (o.ArchiverMoyennes)
        e.push_back({TraduireCle("TvlNettoyageArchivageDesMoyennes"), [](const AnneeFinissante&) { ResultatsDonnees.ArchiverMoyennesAnnee(); }});
    e.push_back({TraduireCle("TvlNettoyageDeverrouiller"), [](const AnneeFinissante&) { RouvrirSaisies(); }});
    e.push_back({TraduireCle("TvlNettoyageDevoirs"), vider({".NOE", ".RDS", ".DEV"})});
    e.push_back({TraduireCle("TvlNettoyageAbsences"), vider({".ABE", ".ABF"})});
    e.push_back({TraduireCle("TvlNettoyageRetards"), vider({".RET"})});
    e.push_back({TraduireCle("TvlNettoyageDispense"), vider({".DIS"})});
    e.push_back({TraduireCle("TvlNettoyagePassagesInfirmeries"), vider({".INF"})});
    e.push_back({TraduireCle("TvlNettoyagePunitions"), vider({".PUN"})});
    e.push_back({TraduireCle("TvlNettoyageSanctions"), vider({".SAN"})});
    e.push_back({TraduireCle("TvlNettoyageDossiers"), vider({".DOS"})});
    e.push_back({TraduireCle("TvlNettoyageClasse"), [](const AnneeFinissante&) { PourChaqueRecord(UniteClasses(), ReinitialiserClasse); }});
    e.push_back({TraduireCle("TvlNettoyageCommunications"), vider({".EDO"})});
    e.push_back({TraduireCle("TvlNettoyageCourrierEnvoyes"), vider({".ENV"})});
    e.push_back({TraduireCle("TvlNettoyageSMS"), vider({".SMS"})});
    e.push_back({TraduireCle("TvlNettoyageCahierDeTexte"), vider({".CDC", ".TAF", ".RDT", ".DOJ"})});
    e.push_back({TraduireCle("TvlNettoyageAbsenceProfesseur"), vider({".ABP", ".MAP"})});
    e.push_back({TraduireCle("TvlNettoyageDonneesEntreprises"), vider({".ETR", ".MDS"})});
    e.push_back({TraduireCle("TvlNettoyageSuiviAdminstratif"), [](const AnneeFinissante&) {
                     SupprimerSuivisDeGenre(kSuiviEvenement);
                     ViderTable(".EVE");
                 }});
    e.push_back({TraduireCle("TvlNettoyageOrientationsEleve"), vider({".ORE"})});
    e.push_back({o.SupprimerEleves ? TraduireCle("TvlNettoyageEleve") : TraduireCle("TvlNettoyageRelationsEleve"), TraiterEleves});
    e.push_back({TraduireCle("TvlNettoyageAppreciations"), vider({".APS"})});
    e.push_back({TraduireCle("TvlNettoyageAppreciationsAnnuelles"), vider({".APA"})});
    e.push_back({TraduireCle("TvlNettoyageBasesProfesseurs"), vider({".BAP"})});
    e.push_back({TraduireCle("TvlNettoyageCours"), [](const AnneeFinissante&) { SupprimerCours(); }});
    e.push_back({TraduireCle("TvlNettoyageJoursFeries"), vider({".JFE"})});
    e.push_back({TraduireCle("TvlNettoyageBonus"), vider({".RES"})});
    e.push_back({{}, vider({".IBA"})});
    if (o.SupprimerServices) e.push_back({TraduireCle("TvlNettoyageServices"), [](const AnneeFinissante&) { TraiterServices(); }});
    else if (o.SupprimerSousServices) e.push_back({TraduireCle("TvlNettoyageSousServices"), [](const AnneeFinissante&) { TraiterServices(); }});
    e.push_back({{}, [](const AnneeFinissante&) { RecreerTablesVides(); }});
    e.push_back({{}, [](const AnneeFinissante&) { RemettreCompteursAZero(); }});
    e.push_back({{}, [](const AnneeFinissante&) {
                     ChangementPremiereDate c;
                     c.PremiereDate = std::trunc(OptionsNettoyageBase.PremierJour);
                     c.AjusterDerniereDate = true;
                     AdministrationDonnees.ChangerPremiereDateAnnee(c);
                 }});
    e.push_back({{}, [](const AnneeFinissante&) {
                     const ParametresBase& p = ParametresBaseCourante();
                     BornerDatesRecapitulatifsAbsences(p.PremierJour, p.DernierJour);
                 }});
    e.push_back({{}, [](const AnneeFinissante&) { FixerDatesClotureVieScolaire(); }});
    return e;
}

} // namespace

const std::vector<std::string>& TablesCompteursRemisAZero() {
    static const std::vector<std::string> tags = {
        ".DEV", ".NOE", ".RDS", ".ABE", ".RET", ".DIS", ".PUN", ".SAN", ".DOS", ".EDO", ".ENV", ".SMS", ".SUI", ".EVE",
        ".ORE", ".RCE", ".RGE", ".RME", ".TEL", ".ELE", ".APS", ".APA", ".BAP", ".COU", ".HIS", ".JFE", ".RES", ".RPS",
        ".COE", ".SER", ".CDC", ".TAF", ".DOJ", ".RDT", ".ABP", ".MAP", ".REJ", ".ETR", ".MDS"};
    return tags;
}

void NettoyerBase() {
    const ParametresBase& p = ParametresBaseCourante();
    AnneeFinissante annee;
    annee.Debut = p.PremierJour;
    annee.Fin = p.PremierJour + kDureeAnnee;
    NouvelIdentifiant();
    const bool ouvert = ReseauVerrouillerBase(true, 1);
    for (const EtapeNettoyage& etape : Etapes()) {
        if (!etape.Texte.empty()) ControlesDonnees.PatienterPendantProcedure(etape.Texte, [&] { etape.Executer(annee); });
        else etape.Executer(annee);
    }
    if (ouvert) ReseauDeverrouillerBase(false);
}

void InitialiserNettoyageBase() { OptionsNettoyageBase = {}; }

void FinaliserNettoyageBase() {}

} // namespace tvl
