// The rows of the absence mail merge over a small base: ANNE (guardians accepting SMS) with three
// absences, a lateness and an internship company; BRUNO (guardians refusing SMS) with two absences and
// a missed meal. Every absence asks for an SMS. The school year is the absence counts' fortnight from
// September 2026 (four places a day).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GardeCrochet.h"
#include "communication/mailmerge/RemplissagePublipostage.h"
#include "dialogs/EtatVieScolaire.h"
#include "foundation/Times.h"
#include "people/pupils/ExtractionEleves.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {
namespace lignespublipostage {

using QZ = essai::Quinzaine;

uint32_t DernierCree(TUniteTable& unite) {
    return StockageNumeroRecordCourant(unite.Table());
}

// A row as the tests read it: pupil's first name, kind, event (0 for a header) and the SMS fields.
struct Ligne {
    std::string Prenom;
    uint8_t Genre;
    uint32_t Evenement;
    uint8_t SMSAutorise, SMSAEnvoyer;
};

class LignesPublipostage_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        quinzaine.emplace();
        InitialiserLignesPublipostage();
        CriteresPublipostageEleves = {};

        avecSMS = Famille(true);
        sansSMS = Famille(false);
        ASSERT_TRUE(CreerEntreprise("GARAGE DU CENTRE"));
        const uint32_t garage = DernierCree(UniteEntreprises());
        anne = CreerEleve("MARTIN", "Anne", avecSMS, garage);
        bruno = CreerEleve("PETIT", "Bruno", sansSMS, 0);
        quinzaine->Cours({});

        absencesAnne = {Absence(anne, 7), Absence(anne, 8), Absence(anne, 9)};
        absencesBruno = {Absence(bruno, 7), Absence(bruno, 10)};
        ASSERT_TRUE(RetardCreer(anne, QZ::Place(7, 3), 0, 0, "", 5));
        retardAnne = DernierCree(UniteRetards());
        ASSERT_TRUE(CreerAbsenceRepas(bruno, 1, QZ::Jour(7)));
        repasBruno = DernierCree(UniteAbsencesRepas());

        InitialiserFiltresVieScolaire(VieScolaire);
        for (CriteresCourrier* c : {&VieScolaire.CriteresAbsences, &VieScolaire.CriteresRetards}) {
            c->DateDebut = QZ::Jour(1);
            c->DateFin = QZ::Jour(30);
        }
        DateDuJourPublipostage = QZ::Jour(7);
        ReinitialiserCriteresPublipostage(CriteresPublipostageEleves);
    }
    void TearDown() override {
        FinaliserLignesPublipostage();
        quinzaine.reset();
        essai::RendreBase();
    }

    static uint32_t Famille(bool sms) {
        Responsables r{};
        UniteResponsables().InitialiserEnregistrement(&r);
        r.R[0].Nom.Affecter(sms ? "MARTIN" : "PETIT");
        r.R[0].TelPortable.Affecter("0601020304");
        r.R[0].AutorisationSMS = sms ? 1 : 0;
        r.R[1].Nom.Affecter(sms ? "MARTIN" : "PETIT");
        r.R[1].AutorisationSMS = 0;
        EXPECT_TRUE(CreerResponsables(r));
        return DernierCree(UniteResponsables());
    }
    static uint32_t CreerEleve(const char* nom, const char* prenom, uint32_t responsables,
                               uint32_t entreprise) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.DateNaissance = EncoderDate(2012, 3, 14);
        e.Responsables = responsables;
        e.Entreprise = entreprise;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return DernierCree(UniteEleves());
    }
    // A morning absence of that day, asking for an SMS.
    static uint32_t Absence(uint32_t eleve, int jour) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, QZ::Place(jour, 0), QZ::Place(jour, 1), 0));
        EXPECT_TRUE(AbsenceModifierSelectionSMS(true));
        return DernierCree(UniteAbsences());
    }

    // The rows in display order; a header row, whose first name is empty, named by its pupil.
    std::vector<Ligne> Lignes() const {
        std::vector<Ligne> r;
        for (uint32_t p = 1; p <= PublipostageNombreLignes(); ++p) {
            EXPECT_TRUE(PublipostageAllerALaLigne(p));
            const TLignePublipostage& l = LignePublipostageCourante();
            std::string prenom = l.Prenom.Texte();
            if (l.Evenement == 0) {
                EXPECT_TRUE(prenom.empty());
                prenom = NumeroALaPosition(UniteEleves(), l.Eleve, 2) == anne ? "Anne" : "Bruno";
            }
            r.push_back({prenom, l.Genre, l.Evenement, l.SMSAutorise, l.SMSAEnvoyer});
        }
        return r;
    }
    // How many rows each pupil has of each kind; "Anne/H" counts header rows.
    // The absences of the mode filled with the pupil criteria on, counting absences above the threshold.
    static void RemplirAvecFiltreDeCompte(uint8_t mode, uint32_t seuil) {
        ModePublipostage = mode;
        GenresPublipostage = 1;
        CriteresEleveActifs = true;
        CriteresPublipostageEleves.FiltreNombre = true;
        CriteresPublipostageEleves.GenreNombre = 0;
        CriteresPublipostageEleves.Seuil = seuil;
        PublipostageRemplir();
    }
    std::map<std::string, int> Comptes() const {
        std::map<std::string, int> c;
        for (const Ligne& l : Lignes())
            ++c[l.Prenom + "/" + (l.Evenement == 0 ? std::string("H") : std::to_string(l.Genre))];
        return c;
    }

    std::optional<QZ> quinzaine;
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    uint32_t avecSMS = 0, sansSMS = 0, anne = 0, bruno = 0, retardAnne = 0, repasBruno = 0;
    std::vector<uint32_t> absencesAnne, absencesBruno;
};

// Mode and kinds filter → the rows each pupil gets (kind 0 absences, 1 lateness, 2 missed meals).
TEST_F(LignesPublipostage_, ModesEtGenres) {
    struct Cas {
        uint8_t mode, genres;
        std::vector<bool> eleves; // mode 4: ANNE, BRUNO listed
        std::map<std::string, int> attendu;
        const char* pourquoi;
    };
    const Cas cas[] = {
        {1, 1, {}, {{"Anne/0", 1}, {"Bruno/0", 1}}, "the day's absences only"},
        {1, 7, {}, {{"Anne/0", 1}, {"Anne/1", 1}, {"Bruno/0", 1}, {"Bruno/2", 1}}, "the day's three kinds"},
        {2, 1, {}, {{"Anne/0", 3}, {"Bruno/0", 2}}, "every absence of the period"},
        {2, 2, {}, {{"Anne/1", 1}}, "lateness only"},
        {2, 4, {}, {{"Bruno/2", 1}}, "missed meals only"},
        {3, 7, {}, {{"Anne/0", 3}, {"Anne/1", 1}}, "internships: pupils with a company, never meals"},
        {4, 1, {true, false}, {{"Anne/0", 3}}, "one pupil listed: no header row"},
        {4,
         5,
         {true, true},
         {{"Anne/H", 1}, {"Anne/0", 3}, {"Bruno/H", 1}, {"Bruno/0", 2}, {"Bruno/2", 1}},
         "two pupils listed: one header each"},
    };
    for (const Cas& c : cas) {
        ModePublipostage = c.mode;
        GenresPublipostage = c.genres;
        ElevesPublipostage.clear();
        if (!c.eleves.empty()) {
            if (c.eleves[0])
                ElevesPublipostage.push_back(anne);
            if (c.eleves[1])
                ElevesPublipostage.push_back(bruno);
        }
        PublipostageRemplir();
        EXPECT_EQ(Comptes(), c.attendu) << c.pourquoi;
    }
}

// Mode 4 keeps each pupil's rows together under its header, the header first when sorted by date.
TEST_F(LignesPublipostage_, EnTetesDuMode4) {
    ModePublipostage = 4;
    GenresPublipostage = 1;
    ElevesPublipostage = {bruno, anne};
    PublipostageRemplir();
    PublipostageTrier("ColDateDebutAbsence", "ColMotifAbsence");
    std::vector<std::pair<std::string, bool>> vus;
    for (const Ligne& l : Lignes())
        vus.push_back({l.Prenom, l.Evenement == 0});
    const std::vector<std::pair<std::string, bool>> attendu = {
        {"Anne", true},  {"Anne", false},  {"Anne", false}, {"Anne", false},
        {"Bruno", true}, {"Bruno", false}, {"Bruno", false}};
    EXPECT_EQ(vus, attendu);
}

// The count filter counts the qualifying events and keeps a pupil only above the threshold.
TEST_F(LignesPublipostage_, FiltreDeCompteASeuil2) {
    RemplirAvecFiltreDeCompte(2, 2);
    EXPECT_EQ(Comptes(), (std::map<std::string, int>{{"Anne/0", 3}})) << "3 absences pass, 2 do not";

    CriteresPublipostageEleves.Seuil = 1;
    PublipostageRemplir();
    EXPECT_EQ(Comptes(), (std::map<std::string, int>{{"Anne/0", 3}, {"Bruno/0", 2}}));

    // counted in lateness instead, Bruno has none and Anne one: nobody is above 1
    CriteresPublipostageEleves.GenreNombre = 2;
    PublipostageRemplir();
    EXPECT_TRUE(Comptes().empty());
}

// Guardians who all refuse SMS: no row of that pupil is ever ticked for an SMS, whatever the event asks.
TEST_F(LignesPublipostage_, ResponsablesRefusantLesSMS) {
    struct Cas {
        uint8_t mode, genres;
    };
    for (const Cas c : {Cas{1, 7}, Cas{2, 5}}) {
        ModePublipostage = c.mode;
        GenresPublipostage = c.genres;
        PublipostageRemplir();
        ASSERT_GT(PublipostageNombreLignes(), 0u);
        for (const Ligne& l : Lignes()) {
            const bool anneLigne = l.Prenom == "Anne";
            EXPECT_EQ(l.SMSAutorise, anneLigne ? 1 : 0) << l.Prenom << " kind " << int(l.Genre);
            const bool demande = l.Genre == 0; // only the absences asked for an SMS
            EXPECT_EQ(l.SMSAEnvoyer, anneLigne && demande ? 1 : 0) << l.Prenom << " kind " << int(l.Genre);
        }
        EXPECT_EQ(PublipostageCompterSMS(), c.mode == 1 ? 1u : 3u);
    }
    // internships carry no SMS at all
    ModePublipostage = 3;
    GenresPublipostage = 1;
    PublipostageRemplir();
    for (const Ligne& l : Lignes())
        EXPECT_EQ(l.SMSAEnvoyer, 0);
}

// The absence grid's single event: ticked for a letter, once however often it is added; one template
// for all gives exactly that template.
TEST_F(LignesPublipostage_, EvenementAjouteEtModeleUnique) {
    PublipostageDefinirTable();
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), anne));
    PublipostageAjouterEvenement(absencesAnne[0], true, QZ::Jour(30));
    PublipostageAjouterEvenement(absencesAnne[0], true, QZ::Jour(30));
    PublipostageAjouterEvenement(retardAnne, false, QZ::Jour(30));
    EXPECT_EQ(PublipostageNombreLignes(), 2u);
    EXPECT_EQ(PublipostageCompterCourriers(), 2u);

    LongSet modeles{};
    LongSetInitialiser(modeles);
    EXPECT_FALSE(EleveLettresTypesPublipostage(modeles)) << "no template on the rows, none by default";
    LettreTypeUnique = true;
    LettreTypeParDefaut = 77;
    EXPECT_TRUE(EleveLettresTypesPublipostage(modeles));
    ASSERT_EQ(modeles.Nombre, 1u);
    EXPECT_EQ(modeles[1], 77u);
    // without one template for all, the rows without template go under the default one
    LettreTypeUnique = false;
    EXPECT_TRUE(EleveLettresTypesPublipostage(modeles));
    ASSERT_EQ(modeles.Nombre, 1u);
    EXPECT_EQ(modeles[1], 77u);
    LongSetLiberer(modeles);
}

// The family rule: internship rows take the internship template only when it is an internship letter
// (categories 14 to 16), other rows the ordinary one only when it is not, and never in mode 3; a
// missed meal always takes its own.
TEST_F(LignesPublipostage_, FamilleDesModeles) {
    ASSERT_TRUE(CreerLettreType("ORDINAIRE", 0, 0, 0, "ORD.COU", 0, true, false));
    const uint32_t ordinaire = DernierCree(UniteLettresTypes());
    ASSERT_TRUE(CreerLettreType("STAGE", 14, 0, 0, "STA.COU", 0, true, false));
    const uint32_t stage = DernierCree(UniteLettresTypes());
    auto modeles = [](TUniteTable& u, uint32_t n, uint32_t lettre, uint32_t entreprise, bool absence) {
        ASSERT_TRUE(StockageAllerAuRecord(u.Table(), n));
        if (absence) {
            ASSERT_TRUE(AbsenceModifierLettreType(lettre));
            ASSERT_TRUE(AbsenceModifierLettreTypeEntreprise(entreprise));
        } else {
            ASSERT_TRUE(ModifierLettreTypeAbsenceRepas(lettre));
        }
    };
    modeles(UniteAbsences(), absencesAnne[0], ordinaire, stage, true);
    modeles(UniteAbsences(), absencesAnne[1], stage, ordinaire, true);
    modeles(UniteAbsencesRepas(), repasBruno, stage, 0, false);

    struct Cas {
        uint8_t mode;
        bool appel;
        uint32_t absence0, absence1, repas;
        uint8_t ligneEntreprise;
    };
    const Cas cas[] = {
        {2, true, ordinaire, 0, stage, 0},
        {3, true, stage, 0, 0, 1},
        {3, false, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        ModePublipostage = c.mode;
        AppelDepuisPublipostage = c.appel;
        GenresPublipostage = 7;
        PublipostageRemplir();
        std::map<uint32_t, uint32_t> absences, repas;
        for (uint32_t p = 1; p <= PublipostageNombreLignes(); ++p) {
            ASSERT_TRUE(PublipostageAllerALaLigne(p));
            const TLignePublipostage& l = LignePublipostageCourante();
            if (l.Genre == kGenrePublipostageAbsence)
                absences[l.Evenement] = l.LettreType;
            if (l.Genre == kGenrePublipostageRepas)
                repas[l.Evenement] = l.LettreType;
            EXPECT_EQ(l.LigneEntreprise, c.ligneEntreprise) << "mode " << int(c.mode);
        }
        EXPECT_EQ(absences[absencesAnne[0]], c.absence0) << "mode " << int(c.mode) << " appel " << c.appel;
        EXPECT_EQ(absences[absencesAnne[1]], c.absence1) << "mode " << int(c.mode) << " appel " << c.appel;
        if (c.mode != 3) {
            EXPECT_EQ(repas[repasBruno], c.repas);
        }
    }
    AppelDepuisPublipostage = false;
}

// Mode 3 reads its own copy of the criteria with the internship defaults (any admissibility,
// unsettled only), and the screen's criteria stay as they were.
TEST_F(LignesPublipostage_, DefautsDesStagesSurUneCopie) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absencesAnne[1]));
    ASSERT_TRUE(AbsenceModifierRecevabilite(true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absencesAnne[2]));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    VieScolaire.CriteresAbsences.EtatRegle = 3; // settled ones too
    VieScolaire.CriteresAbsences.Recevable = 2; // not admissible only
    const CriteresCourrier avant = VieScolaire.CriteresAbsences;
    auto absencesDAnne = [&] {
        std::set<uint32_t> r;
        for (const Ligne& l : Lignes())
            if (l.Prenom == "Anne" && l.Evenement)
                r.insert(l.Evenement);
        return r;
    };
    GenresPublipostage = 1;
    ModePublipostage = 2;
    PublipostageRemplir();
    EXPECT_EQ(absencesDAnne(), (std::set<uint32_t>{absencesAnne[0], absencesAnne[2]}));
    ModePublipostage = 3;
    PublipostageRemplir();
    EXPECT_EQ(absencesDAnne(), (std::set<uint32_t>{absencesAnne[0], absencesAnne[1]}));
    EXPECT_EQ(VieScolaire.CriteresAbsences.EtatRegle, avant.EtatRegle);
    EXPECT_EQ(VieScolaire.CriteresAbsences.Recevable, avant.Recevable);
}

// In mode 3 the count filter counts what the internship defaults let through, not what the
// screen's criteria would: settled-only screen criteria count none of Anne's unsettled absences.
TEST_F(LignesPublipostage_, FiltreDeCompteDesStages) {
    VieScolaire.CriteresAbsences.EtatRegle = 1; // settled ones only, and none is
    RemplirAvecFiltreDeCompte(3, 2);
    EXPECT_EQ(Comptes(), (std::map<std::string, int>{{"Anne/0", 3}})) << "3 unsettled absences above 2";
    CriteresPublipostageEleves.Seuil = 3;
    PublipostageRemplir();
    EXPECT_TRUE(Comptes().empty());
}

// The rows a letter walk of one pupil visits: under its own template, and the rows without one
// under the default template only.
TEST_F(LignesPublipostage_, ParcoursDesCourriersAEditer) {
    ASSERT_TRUE(CreerLettreType("PREMIER", 0, 0, 0, "P.COU", 0, true, false));
    const uint32_t premier = DernierCree(UniteLettresTypes());
    ASSERT_TRUE(CreerLettreType("DEFAUT", 0, 0, 0, "D.COU", 0, true, false));
    const uint32_t defaut = DernierCree(UniteLettresTypes());
    for (uint32_t a : absencesAnne) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), a));
        ASSERT_TRUE(AbsenceModifierSelection(true));
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absencesAnne[0]));
    ASSERT_TRUE(AbsenceModifierLettreType(premier));
    ModePublipostage = 2;
    GenresPublipostage = 1;
    PublipostageRemplir();
    EXPECT_EQ(PublipostageCompterCourriers(), 3u);

    auto visites = [&](uint32_t modele) {
        std::vector<uint32_t> vus;
        EXPECT_TRUE(StockageAllerAuRecord(UniteLettresTypes().Table(), modele));
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), anne));
        EleveParcourirCourriersAEditer(
            kGenrePublipostageAbsence,
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(
                    StockageNumeroRecordCourant(UniteAbsences().Table()));
                return false;
            },
            &vus);
        return vus;
    };
    EXPECT_EQ(visites(premier), (std::vector<uint32_t>{absencesAnne[0]}));
    EXPECT_TRUE(visites(defaut).empty()) << "no default template: the rows without one are walked by none";
    LettreTypeParDefaut = defaut;
    EXPECT_EQ(visites(premier), (std::vector<uint32_t>{absencesAnne[0]}));
    EXPECT_EQ(visites(defaut), (std::vector<uint32_t>{absencesAnne[1], absencesAnne[2]}));
    ASSERT_TRUE(StockageAllerAuRecord(UniteLettresTypes().Table(), premier));
    EXPECT_EQ(PublipostageCompterElevesLettreType(), 1u);

    LongSet modeles{};
    LongSetInitialiser(modeles);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), anne));
    EXPECT_TRUE(EleveLettresTypesPublipostage(modeles));
    EXPECT_EQ(modeles.Nombre, 2u);
    LongSetLiberer(modeles);
}

// Cell texts: an open absence ends with "...", half-days with two decimals and a comma.
TEST_F(LignesPublipostage_, TextesDesCellules) {
    ASSERT_TRUE(AbsenceCreer(bruno, 0, QZ::Place(14, 2), kPlaceOuverte, 0));
    const uint32_t ouverte = DernierCree(UniteAbsences());
    ASSERT_TRUE(AbsenceModifierDJBulletin(150));
    ModePublipostage = 2;
    GenresPublipostage = 1;
    PublipostageRemplir();
    bool vue = false;
    for (uint32_t p = 1; p <= PublipostageNombreLignes(); ++p) {
        ASSERT_TRUE(PublipostageAllerALaLigne(p));
        if (LignePublipostageCourante().Evenement != ouverte)
            continue;
        vue = true;
        EXPECT_EQ(LignePublipostageCourante().Fin, 0.0);
        const std::string horaire = PublipostageLireHoraire();
        EXPECT_EQ(horaire.substr(0, 3), "de ") << horaire;
        EXPECT_EQ(horaire.substr(horaire.size() - 3), "...") << horaire;
        EXPECT_EQ(PublipostageLireDemiJournees(), "1,50");
        // the user's decimal separator, not a fixed comma
        const char separateur = SeparateurDecimal;
        SeparateurDecimal = '.';
        EXPECT_EQ(PublipostageLireDemiJournees(), "1.50");
        SeparateurDecimal = separateur;
        EXPECT_EQ(PublipostageLireClasse(), "QUINZAINE");
    }
    EXPECT_TRUE(vue);

    // an absence to the day's last place ends on the day's end label, another on the next place's start
    auto fin = [](int32_t borne) {
        std::string t;
        RecupererLibelleHeureDebut(borne, t);
        return " " + t;
    };
    ASSERT_TRUE(AbsenceCreer(bruno, 0, QZ::Place(15, 2), QZ::Place(15, 3), 0));
    const uint32_t finDeJournee = DernierCree(UniteAbsences());
    PublipostageRemplir();
    std::map<uint32_t, std::string> horaires;
    for (uint32_t p = 1; p <= PublipostageNombreLignes(); ++p) {
        ASSERT_TRUE(PublipostageAllerALaLigne(p));
        horaires[LignePublipostageCourante().Evenement] = PublipostageLireHoraire();
    }
    const std::string h1 = horaires[finDeJournee], h2 = horaires[absencesAnne[0]];
    EXPECT_EQ(h1.substr(h1.size() - fin(4).size()), fin(4)) << h1;
    EXPECT_EQ(h2.substr(h2.size() - fin(2).size()), fin(2)) << h2;
    EXPECT_NE(fin(2), fin(4));
}

// The follow-ups a row reads, within the family of its variant: how many carry an action or a reply,
// the latest with a template (first search) and the latest with an action (second search); the day
// mode shows the second one's reply and template, the other modes the first one's.
TEST_F(LignesPublipostage_, SuivisDeLaFamille) {
    ActionsDeSuiviCreerParDefaut();
    const uint32_t courrier = ActionDeSuiviCourrier(), mail = ActionDeSuiviMail();
    ASSERT_NE(courrier, 0u);
    ASSERT_NE(mail, 0u);
    ASSERT_TRUE(CreerLettreType("ORDINAIRE", 0, 0, 0, "ORD.COU", 0, true, false));
    const uint32_t ordinaire = DernierCree(UniteLettresTypes());
    ASSERT_TRUE(CreerLettreType("STAGE", 14, 0, 0, "STA.COU", 0, true, false));
    const uint32_t stage = DernierCree(UniteLettresTypes());
    const uint32_t absence = absencesAnne[0];
    auto suivi = [&](uint32_t lettre, uint32_t action, int jour, bool reponse) {
        Suivi s;
        SuiviVider(s);
        s.Genre = kSuiviAbsence;
        s.Reference = absence;
        s.LettreType = lettre;
        s.ActionEnvoi = action;
        s.DateEnvoi = QZ::Jour(jour);
        if (reponse) {
            s.ActionReception = mail;
            s.DateReception = QZ::Jour(jour + 1);
        }
        ASSERT_TRUE(CreerSuivi(s));
    };
    suivi(ordinaire, courrier, 8, false); // the letter
    suivi(0, mail, 10, true);             // a later contact without template, answered
    suivi(stage, courrier, 12, false);    // an internship letter, another family
    const uint32_t posCourrier = PositionDansIndex(UniteActionsDeSuivi(), courrier, 2);
    const uint32_t posMail = PositionDansIndex(UniteActionsDeSuivi(), mail, 2);

    struct Cas {
        uint8_t mode;
        bool appel;
        uint32_t nombre, actionCourrier, actionDerniere, modele;
        uint8_t reponse;
    };
    const Cas cas[] = {
        {2, false, 2, posCourrier, posMail, ordinaire, 0},
        {1, false, 2, posCourrier, posMail, 0, 1},
        {3, true, 1, posCourrier, posCourrier, stage, 0},
    };
    for (const Cas& c : cas) {
        ModePublipostage = c.mode;
        AppelDepuisPublipostage = c.appel;
        GenresPublipostage = 1;
        PublipostageRemplir();
        bool vue = false;
        for (uint32_t p = 1; p <= PublipostageNombreLignes(); ++p) {
            ASSERT_TRUE(PublipostageAllerALaLigne(p));
            const TLignePublipostage& l = LignePublipostageCourante();
            if (l.Evenement != absence)
                continue;
            vue = true;
            EXPECT_EQ(l.NombreSuivis, c.nombre) << "mode " << int(c.mode);
            EXPECT_EQ(l.ActionCourrier, c.actionCourrier) << "mode " << int(c.mode);
            EXPECT_EQ(l.ActionDerniere, c.actionDerniere) << "mode " << int(c.mode);
            EXPECT_EQ(l.ModeleDernierSuivi, c.modele) << "mode " << int(c.mode);
            EXPECT_EQ(l.Reponse, c.reponse) << "mode " << int(c.mode);
        }
        EXPECT_TRUE(vue) << "mode " << int(c.mode);
    }
    AppelDepuisPublipostage = false;
}

// The sort keys each column by its own content, the first column then the second; in the period
// mode a reason sort falls back on the pupil when the second name is unknown.
TEST_F(LignesPublipostage_, TriParNomDeColonne) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absencesBruno[1]));
    ASSERT_TRUE(AbsenceModifierSelection(true));
    ModePublipostage = 2;
    GenresPublipostage = 1;
    PublipostageRemplir();
    const uint32_t a7 = absencesAnne[0], a8 = absencesAnne[1], a9 = absencesAnne[2], b7 = absencesBruno[0],
                   b10 = absencesBruno[1];
    struct Cas {
        const char *primaire, *secondaire;
        std::vector<uint32_t> evenements; // display order; empty: only the pupils below are compared
        std::vector<std::string> eleves;
    };
    const Cas cas[] = {
        {"ColDateDebutAbsence", "ColNomPublipostage", {a7, b7, a8, a9, b10}, {}},
        {"ColNomPublipostage", "ColDateDebutAbsence", {a7, a8, a9, b7, b10}, {}},
        {"ColSelectionne", "ColDateDebutAbsence", {b10, a7, b7, a8, a9}, {}},
        {"ColMotifAbsence", "ColInconnue", {}, {"Anne", "Anne", "Anne", "Bruno", "Bruno"}},
    };
    for (const Cas& c : cas) {
        PublipostageTrier(c.primaire, c.secondaire);
        std::vector<uint32_t> evenements;
        std::vector<std::string> eleves;
        for (const Ligne& l : Lignes()) {
            evenements.push_back(l.Evenement);
            eleves.push_back(l.Prenom);
        }
        if (!c.evenements.empty()) {
            EXPECT_EQ(evenements, c.evenements) << c.primaire << " / " << c.secondaire;
        } else {
            EXPECT_EQ(eleves, c.eleves) << c.primaire << " / " << c.secondaire;
        }
    }
}

// The duration filter keeps the absences strictly longer than the threshold in the chosen unit; a
// whole day beside the one-morning absences tells the units apart.
TEST_F(LignesPublipostage_, FiltreDeDuree) {
    ASSERT_TRUE(AbsenceCreer(anne, 0, QZ::Place(11, 0), QZ::Place(11, 3), 0));
    ModePublipostage = 2;
    GenresPublipostage = 1;
    struct Cas {
        bool filtre;
        uint8_t unite;
        int32_t seuil;
        bool sansCritere;
        int anne, bruno;
        const char* pourquoi;
    };
    const Cas cas[] = {
        {false, 1, 1, false, 4, 2, "filter off: every absence"},
        {true, 1, 1, false, 1, 0, "raw half-days above 1: the whole day only"},
        {true, 1, 0, false, 4, 2, "above 0: every absence"},
        {true, 2, 1, false, 1, 0, "computed half-days above 1: the whole day only"},
        {true, 0, 0, false, 0, 0, "no course in the base: no course hour missed"},
        {true, 1, 1, true, 4, 2, "every line asked: the filter is not read"},
    };
    for (const Cas& c : cas) {
        CriteresCourrier& a = VieScolaire.CriteresAbsences;
        a.FiltreDuree = c.filtre;
        a.UniteDuree = c.unite;
        a.DureeMinimale = c.seuil;
        a.ToutesLesLignes = c.sansCritere;
        PublipostageRemplir();
        const std::map<std::string, int> n = Comptes();
        EXPECT_EQ(n.count("Anne/0") ? n.at("Anne/0") : 0, c.anne) << c.pourquoi;
        EXPECT_EQ(n.count("Bruno/0") ? n.at("Bruno/0") : 0, c.bruno) << c.pourquoi;
    }
}

} // namespace lignespublipostage
} // namespace
