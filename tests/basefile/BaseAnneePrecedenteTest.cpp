// The new year's base built from last year's base: last year's files are read, never written (their
// bytes hashed before and after), the structure stays, the year's activity goes, and only the new
// name holds the result, which opens again as it was left. A refusal at any point leaves no base
// open and no new file.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GardesPorts.h"
#include "basefile/CalendrierEntete.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EnteteBase.h"
#include "basefile/NettoyageBase.h"
#include "tables/web/TvlCantine.h"
#include "basefile/OuvertureBase.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"

using namespace tvl;

namespace {

class AnneePrecedente : public ::testing::Test {
protected:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    std::vector<std::optional<std::string>> choix;
    std::vector<std::string> messages;
    int dialogues = 0;
    std::vector<ChangementPremiereDate> changements;
    double premier = 0;
    uint32_t latin = 0, grec = 0;
    // the classes and groups of last year's base, its defaults included
    uint32_t classes = 0, groupes = 0, periodesFermees = 0;

    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    void SetUp() override {
        InitialiserOuvertureBase();
        InitialiserCalendrierEntete();
        OptionsNettoyageBase = {};
        CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        NomConnexion = "POSTE";
        CodeUtilisateurCourant = "ENS";
        CoquilleDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
            if (choix.empty()) return std::optional<std::string>();
            auto c = choix.front();
            choix.erase(choix.begin());
            return c;
        };
        // the user validates the dialog with its first day untouched
        AdministrationDonnees.ConstruireDepuisAnneePrecedente = [this] {
            ++dialogues;
            OptionsNettoyageBase.PremierJour = ParametresBaseCourante().PremierJour + 365;
            return true;
        };
        AdministrationDonnees.ChangerPremiereDateAnnee = [this](const ChangementPremiereDate& c) { changements.push_back(c); };
    }
    void TearDown() override {
        FermerBase();
        ReinitialiserEtatBase();
        InitialiserOuvertureBase();
    }

    static uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    static uint32_t Nombre(const char* tag) {
        TUniteTable* u = UniteParTag(tag);
        return u && u->Table() ? u->Compter() : 0;
    }

    // Last year's base, 2026-2027 from Monday 31/08/2026: two classes, three pupils placed for the
    // year, a group, options of both years, a holiday and records of two placeholder tables.
    void AnneeDerniere(const std::string& nom) {
        choix = {Chemin(nom)};
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        // inside a bracket: each one reads the shared base's header again, and writes it when it closes
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        CalendrierBase c = LireCalendrier();
        c.PremierJour = premier = EncoderDate(2026, 8, 31);
        c.DernierJour = EncoderDate(2027, 7, 3);
        EcrireCalendrier(c);
        CalculerBornesPeriodesParDefaut(false);
        ParametresBaseCourante().LibelleAnnee.Affecter("2026-2027");
        ReseauDeverrouillerBase(false);
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t a = Courant(UniteClasses());
        ASSERT_TRUE(CreerClasse("5B"));
        const uint32_t b = Courant(UniteClasses());
        ASSERT_TRUE(CreerEleve("UN", "Anne", a, 40000));
        const uint32_t un = Courant(UniteEleves());
        ASSERT_TRUE(CreerEleve("DEUX", "Bruno", a, 40000));
        ASSERT_TRUE(CreerEleve("TROIS", "Carla", b, 40000));
        ASSERT_TRUE(GroupesCreer("Latin"));
        ASSERT_TRUE(GroupeAjouterEleve(un, Courant(UniteGroupes()), premier, premier + 364));
        ASSERT_TRUE(CreerMatiere("Latin", "LAT", 0, 0, false));
        latin = Courant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("Grec", "GRE", 0, 0, false));
        grec = Courant(UniteMatieres());
        ASSERT_TRUE(CreerRelationMatiereEleve(latin, un, 1, false, 1));
        ASSERT_TRUE(CreerRelationMatiereEleve(grec, un, 1, false, 0));
        ASSERT_TRUE(CreerJourFerie(premier + 60, premier + 70));
        // the first class's periods closed, its head teacher named, its councils dated
        UniteRelationsPeriodeClasse().Parcourir(1, [&] {
            if (RelationPeriodeClasseCourante().Classe != a) return false;
            EXPECT_TRUE(ModifierClotureNoteRelationPeriodeClasse(true));
            EXPECT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
            ++periodesFermees;
            return false;
        });
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), a));
        ASSERT_TRUE(ModifierProfPrincipalClasse(1));
        ASSERT_TRUE(ModifierDateConseilClasse(1, false, premier + 80));
        // a lesson with its notebook entry and work: the entry no longer keeps the course once
        // the notebook is emptied
        Cours lecon{};
        lecon.Classe = a;
        lecon.Duree = 1;
        lecon.Semaines.Ajouter(2);
        ASSERT_TRUE(CoursCreer(lecon));
        ASSERT_TRUE(CreerCahierDeTexte("S\xE9" "ance", CoursNumeroCourant(), lecon.Semaines));
        const uint32_t cahier = CahierDeTexteNumeroCourant();
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(CreerTravailAFaire("travail " + std::to_string(i), kTravailAFaire, cahier, premier + 9));
        for (const char* tag : {".ENV"}) {
            TUniteTable& u = *UniteParTag(tag);
            std::vector<uint8_t> r(u.Description().TailleMemoire, 0);
            for (int i = 0; i < 3; ++i) {
                for (size_t k = 8; k < r.size(); ++k) r[k] = static_cast<uint8_t>(k + i);
                ASSERT_TRUE(u.Creer(r.data(), u.Commande(1, 0)));
            }
        }
        // a canteen menu: a meal with its two dishes
        ASSERT_TRUE(CreerRepas("Menu", true, premier + 1));
        const uint32_t repas = StockageNumeroRecordCourant(UniteRepas().Table());
        LongSet plats;
        LongSetInitialiser(plats);
        for (const char* nom : {"Lentilles", "Flan"}) {
            ASSERT_TRUE(CreerAliment(nom, kPlatAccompagnement));
            LongSetAjouter(StockageNumeroRecordCourant(UniteAliments().Table()), plats);
        }
        CreerRelationsRepasAliments(plats, repas);
        LongSetLiberer(plats);
        ASSERT_EQ(Nombre(".IRA"), 2u);
        classes = Nombre(".CLA");
        groupes = Nombre(".GRO");
        EnregistrerBase(0);
        FermerBase();
        ASSERT_FALSE(BaseChargee());
    }

    // Every file of the folder and the digest of its bytes.
    std::map<std::string, QByteArray> Empreintes() const {
        std::map<std::string, QByteArray> e;
        for (const QFileInfo& i : QDir(dossier.path()).entryInfoList(QDir::Files)) {
            QFile f(i.absoluteFilePath());
            if (!f.open(QIODevice::ReadOnly)) continue;
            e[i.fileName().toStdString()] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
        return e;
    }
    std::map<std::string, QByteArray> Sans(std::map<std::string, QByteArray> e, const std::string& prefixe) const {
        for (auto it = e.begin(); it != e.end();) it = it->first.rfind(prefixe, 0) == 0 ? e.erase(it) : std::next(it);
        return e;
    }
};

TEST_F(AnneePrecedente, LaNouvelleAnneeGardeLaStructureEtLaisseLAncienneBaseIntacte) {
    AnneeDerniere("Annee2026.TVL");
    const auto avant = Empreintes();
    choix = {Chemin("Annee2027.TVL")};
    ASSERT_TRUE(OuvrirBase(Chemin("Annee2026.TVL"), true));
    EXPECT_EQ(dialogues, 1);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Annee2027.TVL");
    EXPECT_FALSE(BaseModifiee());

    // pupils and classes stay; what hung on the year goes
    EXPECT_EQ(Nombre(".ELE"), 3u);
    EXPECT_EQ(Nombre(".CLA"), classes);
    EXPECT_EQ(Nombre(".GRO"), groupes);
    EXPECT_EQ(Nombre(".RCE"), 0u);
    EXPECT_EQ(Nombre(".RGE"), 0u);
    EXPECT_EQ(Nombre(".JFE"), 0u);
    EXPECT_EQ(Nombre(".ENV"), 0u);
    EXPECT_EQ(Nombre(".TAF"), 0u);
    EXPECT_EQ(Nombre(".CDC"), 0u);
    EXPECT_EQ(Nombre(".COU"), 0u);
    // the menus go with their links, the dishes stay for next year's
    EXPECT_EQ(Nombre(".IRE"), 0u);
    EXPECT_EQ(Nombre(".IRA"), 0u);
    EXPECT_EQ(Nombre(".IAL"), 2u);
    // this year's option is also last year's now; last year's former option went
    ASSERT_EQ(Nombre(".RME"), 2u);
    UniteRelationsMatiereEleve().Parcourir(1, [this] {
        EXPECT_EQ(RelationMatiereEleveCourante().Matiere, latin);
        return false;
    });
    // every pupil remembers the class of the year that ended
    UniteEleves().Parcourir(1, [] {
        EXPECT_NE(EleveCourant().ClassePrecedente, 0u) << EleveCourant().Nom.Texte();
        return false;
    });
    // every period open again; no class keeps last year's head teachers or councils
    EXPECT_GT(periodesFermees, 0u);
    UniteRelationsPeriodeClasse().Parcourir(1, [] {
        EXPECT_EQ(RelationPeriodeClasseCourante().ClotureNote, 0);
        EXPECT_EQ(RelationPeriodeClasseCourante().ClotureAppr, 0);
        return false;
    });
    UniteClasses().Parcourir(1, [] {
        EXPECT_EQ(ClasseCourante().ProfPrincipal, 0u) << ClasseCourante().Nom.Texte();
        EXPECT_EQ(ClasseCourante().DatesConseil[0], 0.0) << ClasseCourante().Nom.Texte();
        return false;
    });
    // the first day asked: the old one plus 365, the last date following it
    ASSERT_EQ(changements.size(), 1u);
    EXPECT_EQ(changements[0].PremiereDate, premier + 365);
    EXPECT_TRUE(changements[0].AjusterDerniereDate);
    EXPECT_FALSE(changements[0].Journaliser);
    // an emptied table starts its idents again at 1
    EXPECT_EQ(UniteParTag(".ENV")->Compteur(), 0u);

    // last year's files are exactly as they were; the new base is beside them
    const auto apres = Empreintes();
    EXPECT_EQ(Sans(apres, "Annee2027"), avant);
    EXPECT_TRUE(apres.count("Annee2027.TVL"));

    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("Annee2027.TVL"), false));
    EXPECT_EQ(Nombre(".ELE"), 3u);
    EXPECT_EQ(Nombre(".CLA"), classes);
    EXPECT_EQ(Nombre(".RCE"), 0u);
    EXPECT_EQ(Nombre(".JFE"), 0u);
    EXPECT_EQ(Nombre(".ENV"), 0u);
    EXPECT_EQ(Nombre(".RME"), 2u);
}

// The user gives up at the dialog, at the name, or last year's base cannot be read: no base is
// open, no new file, last year's files untouched.
TEST_F(AnneePrecedente, UnAbandonNeLaisseNiBaseNiFichier) {
    AnneeDerniere("Annee2026.TVL");
    const auto avant = Empreintes();

    AdministrationDonnees.ConstruireDepuisAnneePrecedente = [this] { ++dialogues; return false; };
    choix = {Chemin("Annee2027.TVL")};
    EXPECT_FALSE(OuvrirBase(Chemin("Annee2026.TVL"), true));
    EXPECT_EQ(dialogues, 1);
    EXPECT_FALSE(BaseChargee());
    EXPECT_EQ(Empreintes(), avant);

    AdministrationDonnees.ConstruireDepuisAnneePrecedente = [] { return true; };
    choix = {std::nullopt};
    EXPECT_FALSE(OuvrirBase(Chemin("Annee2026.TVL"), true));
    EXPECT_FALSE(BaseChargee());
    EXPECT_EQ(Empreintes(), avant);
    // the cleaning ran, in memory, before the name was asked
    EXPECT_FALSE(changements.empty());

    // a pupils' file cut inside a record: refused before any dialog
    QFile ele(QString::fromStdString(Chemin("Annee2026.ELE")));
    ASSERT_TRUE(ele.open(QIODevice::ReadWrite));
    ASSERT_TRUE(ele.resize(ele.size() - 7));
    ele.close();
    const auto abime = Empreintes();
    dialogues = 0;
    messages.clear();
    AdministrationDonnees.ConstruireDepuisAnneePrecedente = [this] { ++dialogues; return true; };
    choix = {Chemin("Annee2027.TVL")};
    EXPECT_FALSE(OuvrirBase(Chemin("Annee2026.TVL"), true));
    EXPECT_EQ(dialogues, 0);
    EXPECT_FALSE(BaseChargee());
    EXPECT_FALSE(messages.empty());
    EXPECT_EQ(Empreintes(), abime);
}

// Last year's base kept as one file (an older version's) goes through the conversion's reader: the
// same dialog and cleaning, the new base under its new name, the old file untouched.
TEST_F(AnneePrecedente, UnFichierUniqueDeLAnneeDerniere) {
    AnneeDerniere("Annee2026.TVL");
    ASSERT_TRUE(OuvrirBase(Chemin("Annee2026.TVL"), false));
    ASSERT_TRUE(EnregistrerFichierBase(Chemin("Unique2026.TVL"), false));
    FermerBase();
    const auto avant = Empreintes();
    choix = {Chemin("Unique2027.TVL")};
    EXPECT_FALSE(OuvrirBase(Chemin("Unique2026.TVL"), true)); // the conversion finishes everything itself
    EXPECT_EQ(dialogues, 1);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Unique2027.TVL");
    EXPECT_EQ(Nombre(".ELE"), 3u);
    EXPECT_EQ(Nombre(".RCE"), 0u);
    EXPECT_EQ(Nombre(".JFE"), 0u);
    EXPECT_EQ(Nombre(".ENV"), 0u);
    EXPECT_EQ(Sans(Empreintes(), "Unique2027"), avant);
}

// The services: their hours go with the courses; the options take all of them, or the sub-services
// alone, whose step does not run once every service goes.
TEST_F(AnneePrecedente, LesServicesSelonLesOptions) {
    struct Cas {
        bool SupprimerServices, SupprimerSousServices;
        uint32_t Principaux, SousServices;
    };
    const Cas cas[] = {
        {false, false, 2, 1},
        {false, true, 2, 0},
        {true, false, 0, 0},
    };
    AnneeDerniere("Annee2026.TVL");
    ASSERT_TRUE(OuvrirBase(Chemin("Annee2026.TVL"), false));
    ASSERT_TRUE(StockageAllerAuPremier(UniteClasses().Table(), 1));
    const uint32_t classe = Courant(UniteClasses());
    uint32_t principal = 0;
    for (uint32_t matiere : {latin, grec}) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.VolumeHoraire = 6;
        ASSERT_TRUE(ServicesCreer(s, nullptr, true));
        if (!principal) principal = Courant(UniteServices());
    }
    ASSERT_TRUE(CreerSousMatiere(latin, "Oral"));
    ASSERT_TRUE(CreerSousService(principal, Courant(UniteSousMatieres()), 256));
    FermerBase();
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(n);
        OptionsNettoyageBase.SupprimerServices = c.SupprimerServices;
        OptionsNettoyageBase.SupprimerSousServices = c.SupprimerSousServices;
        choix = {Chemin("Services" + std::to_string(n++) + ".TVL")};
        ASSERT_TRUE(OuvrirBase(Chemin("Annee2026.TVL"), true));
        uint32_t principaux = 0, sous = 0, heures = 0;
        UniteServices().Parcourir(1, [&] {
            (ServiceCourant().Principal ? principaux : sous) += 1;
            heures += ServiceCourant().VolumeHoraire;
            return false;
        });
        EXPECT_EQ(principaux, c.Principaux);
        EXPECT_EQ(sous, c.SousServices);
        EXPECT_EQ(heures, 0u);
        FermerBase();
    }
}

// Last year's name is refused for the new base: the name is asked again.
TEST_F(AnneePrecedente, LeNomDeLAncienneBaseEstRefuse) {
    AnneeDerniere("Annee2026.TVL");
    const auto avant = Empreintes();
    messages.clear();
    choix = {Chemin("Annee2026.TVL"), Chemin("Suivante.TVL")};
    ASSERT_TRUE(OuvrirBase(Chemin("Annee2026.TVL"), true));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlFichierConstructionAutreNom")});
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Suivante.TVL");
    EXPECT_EQ(Sans(Empreintes(), "Suivante"), avant);
}

// The options of the cleaning, one case a row.
TEST_F(AnneePrecedente, LesOptionsDuNettoyage) {
    struct Cas {
        bool SupprimerEleves, SupprimerOptions;
        uint32_t Eleves, Options, OptionsAnneeEnCours;
    };
    const Cas cas[] = {
        {false, false, 3, 2, 1}, // this year's option copied into last year's
        {false, true, 3, 1, 0},  // moved
        {true, true, 0, 0, 0},   // no pupil, nothing hangs on them
    };
    AnneeDerniere("Annee2026.TVL");
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(n);
        OptionsNettoyageBase.SupprimerEleves = c.SupprimerEleves;
        OptionsNettoyageBase.SupprimerOptionsEleves = c.SupprimerOptions;
        choix = {Chemin("Cas" + std::to_string(n++) + ".TVL")};
        ASSERT_TRUE(OuvrirBase(Chemin("Annee2026.TVL"), true));
        EXPECT_EQ(Nombre(".ELE"), c.Eleves);
        EXPECT_EQ(Nombre(".RME"), c.Options);
        uint32_t enCours = 0;
        UniteRelationsMatiereEleve().Parcourir(1, [&] {
            enCours += RelationMatiereEleveCourante().Annee == 1 ? 1 : 0;
            return false;
        });
        EXPECT_EQ(enCours, c.OptionsAnneeEnCours);
        EXPECT_EQ(Nombre(".CLA"), classes);
        FermerBase();
    }
}

} // namespace
