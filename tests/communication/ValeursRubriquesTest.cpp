// What the merge fields of letters stand for, over a small base: a pupil (Lea DURAND) of two
// guardians, her three absences, two lateness and a missed meal, a detention and a sanction; a teacher,
// a staff member, an internship supervisor and his company. The values a user may not print are asked
// once by the supervisor (an administrator) and once by the secretary (not one), each logged in.
//
// The school year is the absence counts' fortnight from September 2026: four places a day (08h, 09h
// morning; 10h, 11h afternoon), Wednesday afternoon not worked.
#include <gtest/gtest.h>

#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/EnteteBase.h"
#include "communication/letters/ContexteFusion.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/ValeursRubriques.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/EtatVieScolaire.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using QZ = essai::Quinzaine;

constexpr const char* kRefusValeur = "Vous n'avez pas l'autorisation d'imprimer cette donnée";

uint32_t DernierCree(TUniteTable& unite) { return StockageNumeroRecordCourant(unite.Table()); }

class ValeursRubriques_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // the profiles file written once the program's hooks are back, whatever a test before left
        connexion.emplace();
        quinzaine.emplace();
        // the program's own readers of the letter counter, the town and the web address
        AdministrationEcrans.NumeroCourrier = NumeroCourrier;
        AdministrationEcrans.VilleEtablissement = VilleEtablissement;
        AdministrationEcrans.AdresseHttpEtablissement = AdresseHttpEtablissement;
        ParametresBaseCourante().NomImprime.Affecter("COLLEGE JEAN MOULIN");
        // a setter answers no when the value is already the one kept
        parametres::ModifierVilleEtablissement("VILLEDIEU");
        parametres::ModifierAdresseHttpEtablissement("college.example");
        parametres::ModifierNumeroCourrier(41);
        ASSERT_EQ(VilleEtablissement(), "VILLEDIEU");
        ASSERT_EQ(AdresseHttpEtablissement(), "college.example");
        ASSERT_EQ(NumeroCourrier(), 41);

        ASSERT_TRUE(CreerCivilite("Monsieur"));
        const uint32_t monsieur = DernierCree(UniteCivilites());
        ASSERT_TRUE(CreerPays("BE", "BELGIQUE", "belge"));
        const uint32_t belgique = DernierCree(UnitePays());
        Responsables famille{};
        UniteResponsables().InitialiserEnregistrement(&famille);
        famille.R[0].Nom.Affecter("DURAND");
        famille.R[0].Prenoms.Affecter("Paul");
        famille.R[0].Civilite = monsieur;
        famille.R[0].Adresse1.Affecter("3 rue des Lilas");
        famille.R[0].CodePostal.Affecter("75011");
        famille.R[0].Ville.Affecter("PARIS");
        famille.R[0].TelPortable.Affecter("0601020304");
        famille.R[1].Nom.Affecter("MARTIN");
        famille.R[1].Prenoms.Affecter("Anne");
        famille.R[1].Ville.Affecter("LIEGE");
        famille.R[1].Pays = belgique;
        ASSERT_TRUE(CreerResponsables(famille));
        responsables = DernierCree(UniteResponsables());
        ASSERT_TRUE(ModifierLoginResponsable("PDURAND", 1));
        ASSERT_TRUE(ModifierMotDePasseResponsable(1, TCustomCodage::Coder("SECRET1", ""), false));
        // the second guardian hid her password
        ASSERT_TRUE(ModifierMotDePasseResponsable(2, TCustomCodage::Coder("CACHE2", ""), true));

        ASSERT_TRUE(CreerEntreprise("GARAGE DU CENTRE"));
        entreprise = DernierCree(UniteEntreprises());
        ASSERT_TRUE(CreerMaitreDeStage("LEROY", "Marc"));
        maitre = DernierCree(UniteMaitresDeStage());
        ASSERT_TRUE(ModifierEntrepriseMaitreDeStage(entreprise));
        ASSERT_TRUE(ModifierLoginMaitreDeStage("MLEROY"));
        ASSERT_TRUE(ModifierMotDePasseMaitreDeStage(TCustomCodage::Coder("STAGE3", "")));

        eleve = CreerEleve("DURAND", "Lea", maitre);
        ASSERT_TRUE(ModifierLoginEleveEnClair("LDURAND"));
        ASSERT_TRUE(ModifierMotDePasseEleve("ELEVE4", false));
        sansMaitre = CreerEleve("PETIT", "Tom", 0);

        // Monday 7 09h-10h; Tuesday 8 11h to Wednesday 9 08h; open since Thursday 17 10h
        absences = {Evenement(AbsenceCreer(eleve, 0, QZ::Place(7, 1), QZ::Place(7, 2), 0)),
                    Evenement(AbsenceCreer(eleve, 0, QZ::Place(8, 3), QZ::Place(9, 0), 0)),
                    Evenement(AbsenceCreer(eleve, 0, QZ::Place(17, 2), kPlaceOuverte, 0))};
        retards = {EvenementRetard(QZ::Place(10, 0)), EvenementRetard(QZ::Place(11, 2))};
        ASSERT_TRUE(CreerAbsenceRepas(eleve, 3, QZ::Jour(14)));
        repas = DernierCree(UniteAbsencesRepas());

        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        Punition p;
        PunitionVider(p);
        p.Eleve = eleve;
        p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        p.DateDemande = QZ::Jour(10);
        p.DateExecution = QZ::Jour(16);
        ASSERT_TRUE(PunitionCreer(p, false));
        retenue = DernierCree(UnitePunitions());
        if (NaturesSanctionNumeros().empty()) NaturesSanctionCreerParDefaut();
        const std::vector<uint32_t> natures = NaturesSanctionNumeros();
        ASSERT_FALSE(natures.empty());
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = natures.front();
        s.Date = QZ::Jour(11);
        s.Debut = s.Fin = QZ::Jour(14);
        ASSERT_TRUE(SanctionCreer(s));
        sanction = DernierCree(UniteSanctions());

        ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
        ASSERT_TRUE(ModifierLoginProfesseur("JDUPONT"));
        ASSERT_TRUE(CreerAgent("BERNARD", "Claire"));
        ASSERT_TRUE(ModifierLoginAgent("CBERNARD"));
        ASSERT_TRUE(ModifierMotDePasseCodeAgent(TCustomCodage::Coder("AGENT5", "")));
    }
    void TearDown() override {
        connexion.reset();
        quinzaine.reset();
        essai::RendreBase();
    }

    uint32_t CreerEleve(const char* nom, const char* prenom, uint32_t leMaitre) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.DateNaissance = EncoderDate(2012, 3, 14);
        e.Responsables = responsables;
        e.Entreprise = entreprise;
        e.MaitreStage = leMaitre;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return DernierCree(UniteEleves());
    }
    static uint32_t Evenement(bool cree) {
        EXPECT_TRUE(cree);
        return DernierCree(UniteAbsences());
    }
    uint32_t EvenementRetard(uint32_t place) {
        EXPECT_TRUE(RetardCreer(eleve, place, 0, 0, "", 0));
        return DernierCree(UniteRetards());
    }
    // The context a letter about those events is merged with: the events by their positions in the
    // letters' order, the punishments and sanctions by their numbers.
    static void Ajouter(LongSet& ensemble, TUniteTable& unite, const std::vector<uint32_t>& numeros) {
        for (uint32_t n : numeros) LongSetAjouter(PositionDansIndex(unite, n, 2), ensemble);
    }
    void Remplir(TContexteFusion& c, int32_t destinataire) const {
        c.NumeroDestinataire = destinataire;
        Ajouter(c.Absences, UniteAbsences(), absences);
        Ajouter(c.Retards, UniteRetards(), retards);
        Ajouter(c.AbsencesRepas, UniteAbsencesRepas(), {repas});
        LongSetAjouter(retenue, c.Retenues);
        LongSetAjouter(sanction, c.Sanctions);
    }
    void Connecter(bool administrateur) {
        ASSERT_TRUE(connexion->Connecter(administrateur ? essai::kSuperviseur : essai::kSecretaire));
        ASSERT_EQ(AdministrationEcrans.EstAdministrateur(), administrateur);
    }
    static std::string Texte(const QString& q) { return q.toStdString(); }
    // A 1252 text of the base, as a letter shows it.
    static std::string Lisible(const std::string& t1252) { return win::ToQString(t1252).toStdString(); }

    essai::DroitsDuProgramme droits;
    std::optional<essai::ConnexionEssai> connexion;
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    std::optional<QZ> quinzaine;
    uint32_t responsables = 0, entreprise = 0, maitre = 0, eleve = 0, sansMaitre = 0, repas = 0, retenue = 0, sanction = 0;
    std::vector<uint32_t> absences, retards;
};

enum CatalogueValeurs { kLettreEleve, kLettreProfesseur, kLettreMaitreDeStage, kLettrePersonnel, kLettreIPR };

// Entry, recipient, user → text, in each catalogue; "" for an empty value.
TEST_F(ValeursRubriques_, ValeursSelonLeDestinataireEtLUtilisateur) {
    struct Cas {
        CatalogueValeurs catalogue;
        int entree;
        int32_t destinataire;  // pupil letters: guardian 1 or 2; supervisor letters: 1 about the pupil
        bool administrateur;
        std::string attendu;
    };
    const std::string refus = kRefusValeur;
    const Cas cas[] = {
        // the base's parameters, alike in every catalogue (the counter gives the next number)
        {kLettreEleve, 0, 1, false, "42"},
        {kLettreIPR, 3, 1, false, "COLLEGE JEAN MOULIN"},
        {kLettreProfesseur, 4, 1, false, "VILLEDIEU"},
        {kLettrePersonnel, 5, 1, false, "college.example"},
        {kLettreEleve, 2, 1, false, "2026-2027"},
        // the entry number is taken modulo 128
        {kLettreEleve, 128 + 7, 1, false, "DURAND"},
        {kLettreEleve, 7, 1, false, "DURAND"},
        {kLettreEleve, 11, 1, false, "14/03/2012"},
        // the counts over the context's sets
        {kLettreEleve, 18, 1, false, "3"},
        {kLettreEleve, 23, 1, false, "2"},
        {kLettreEleve, 27, 1, false, "1"},
        {kLettreEleve, 30, 1, false, "1"},
        {kLettreEleve, 35, 1, false, "0"},
        // the guardian of the recipient number
        {kLettreEleve, 51, 1, false, "Monsieur"},
        {kLettreEleve, 52, 1, false, "Monsieur Paul DURAND"},
        {kLettreEleve, 53, 2, false, "MARTIN"},
        {kLettreEleve, 54, 2, false, "Anne"},
        {kLettreEleve, 55, 1, false, "3 rue des Lilas"},
        {kLettreEleve, 59, 1, false, "75011"},
        {kLettreEleve, 60, 2, false, "LIEGE"},
        {kLettreEleve, 61, 2, false, "BELGIQUE"},
        {kLettreEleve, 62, 1, false, "0601020304"},
        {kLettreEleve, 52, 3, false, ""},
        // logins and passwords: an administrator's only; a hidden one nobody's; ENT never
        {kLettreEleve, 14, 1, true, "LDURAND"},
        {kLettreEleve, 14, 1, false, refus},
        {kLettreEleve, 15, 1, true, "ELEVE4"},
        {kLettreEleve, 15, 1, false, refus},
        {kLettreEleve, 16, 1, true, refus},
        {kLettreEleve, 63, 1, true, "PDURAND"},
        {kLettreEleve, 63, 1, false, refus},
        {kLettreEleve, 64, 1, true, "SECRET1"},
        {kLettreEleve, 64, 1, false, refus},
        {kLettreEleve, 64, 2, true, refus},
        {kLettreEleve, 65, 1, true, refus},
        {kLettreEleve, 66, 1, false, refus},
        {kLettreProfesseur, 8, 1, false, "DUPONT"},
        {kLettreProfesseur, 9, 1, false, "Jean"},
        {kLettreProfesseur, 16, 1, true, "JDUPONT"},
        {kLettreProfesseur, 16, 1, false, refus},
        {kLettreProfesseur, 17, 1, false, refus},
        {kLettreProfesseur, 18, 1, true, refus},
        {kLettrePersonnel, 8, 1, false, "BERNARD"},
        {kLettrePersonnel, 9, 1, false, "Claire"},
        {kLettrePersonnel, 16, 1, true, ""},
        {kLettreIPR, 16, 1, true, "CBERNARD"},
        {kLettreIPR, 16, 1, false, refus},
        {kLettreIPR, 17, 1, true, "AGENT5"},
        {kLettreIPR, 17, 1, false, refus},
        // the current supervisor, or the given pupil's
        {kLettreMaitreDeStage, 8, 0, false, "LEROY"},
        {kLettreMaitreDeStage, 8, 1, false, "LEROY"},
        {kLettreMaitreDeStage, 9, 1, false, "Marc"},
        {kLettreMaitreDeStage, 10, 1, false, "GARAGE DU CENTRE"},
        {kLettreMaitreDeStage, 18, 1, true, "MLEROY"},
        {kLettreMaitreDeStage, 18, 1, false, refus},
        {kLettreMaitreDeStage, 19, 1, true, "STAGE3"},
        {kLettreMaitreDeStage, 19, 0, false, refus},
        {kLettreMaitreDeStage, 20, 1, true, ""},
        // a pupil without a supervisor: no supervisor, his company still
        {kLettreMaitreDeStage, 8, 2, true, ""},
        {kLettreMaitreDeStage, 18, 2, true, ""},
        {kLettreMaitreDeStage, 10, 2, true, "GARAGE DU CENTRE"},
    };
    for (bool administrateur : {false, true}) {
        Connecter(administrateur);
        for (const Cas& c : cas) {
            if (c.administrateur != administrateur) continue;
            SCOPED_TRACE(std::to_string(c.catalogue) + " entry " + std::to_string(c.entree) + " recipient " +
                         std::to_string(c.destinataire) + (administrateur ? " by the administrator" : " by the secretary"));
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
            ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), maitre));
            TContexteFusion contexte;
            QString valeur;
            switch (c.catalogue) {
            case kLettreEleve:
                Remplir(contexte, c.destinataire);
                valeur = ValeurRubriqueEleve(c.entree, contexte);
                break;
            case kLettreProfesseur: valeur = ValeurRubriqueProfesseur(c.entree); break;
            case kLettrePersonnel: valeur = ValeurRubriquePersonnel(c.entree); break;
            case kLettreIPR: valeur = ValeurRubriqueIPR(c.entree); break;
            case kLettreMaitreDeStage:
                valeur = ValeurRubriqueMaitreDeStage(c.entree, int32_t(c.destinataire == 0 ? 0 : c.destinataire == 1 ? eleve : sansMaitre));
                break;
            }
            EXPECT_EQ(Texte(valeur), c.attendu);
        }
    }
}

// The lists give one line per event of the context, in the letters' order whatever the order of the
// set; an event left out of the context is left out of the letter.
TEST_F(ValeursRubriques_, ListesDesEvenementsDuContexte) {
    std::string h[5];
    for (int i = 0; i < 5; ++i) RecupererLibelleHeureDebut(i, h[i]);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    TContexteFusion tout;
    Remplir(tout, 1);
    EXPECT_EQ(Texte(ValeurRubriqueEleve(20, tout)), "le 07/09/2026 de " + h[1] + " à " + h[3] + "\r\n" +
                                                        "du 08/09/2026 à " + h[3] + " au 09/09/2026 à " + h[1] + "\r\n" +
                                                        "depuis le 17/09/2026 à " + h[2]);
    EXPECT_EQ(Texte(ValeurRubriqueEleve(24, tout)), "le 10/09/2026 à " + h[0] + "\r\nle 11/09/2026 à " + h[2]);
    EXPECT_EQ(Texte(ValeurRubriqueEleve(28, tout)), "le 14/09/2026 midi soir");

    TContexteFusion deux;
    Ajouter(deux.Absences, UniteAbsences(), {absences[2], absences[0]});
    EXPECT_EQ(Texte(ValeurRubriqueEleve(18, deux)), "2");
    EXPECT_EQ(Texte(ValeurRubriqueEleve(20, deux)), "le 07/09/2026 de " + h[1] + " à " + h[3] + "\r\ndepuis le 17/09/2026 à " + h[2]);

    // the day's last place ends on the day's end label
    ASSERT_FALSE(h[4].empty());
    TContexteFusion derniere;
    Ajouter(derniere.Absences, UniteAbsences(), {Evenement(AbsenceCreer(eleve, 0, QZ::Place(15, 3), QZ::Place(15, 3), 0))});
    EXPECT_EQ(Texte(ValeurRubriqueEleve(20, derniere)), "le 15/09/2026 de " + h[3] + " à " + h[4]);

    TContexteFusion vide;
    for (int entree : {18, 23, 27, 30, 35}) EXPECT_EQ(Texte(ValeurRubriqueEleve(entree, vide)), "0") << entree;
    for (int entree : {20, 24, 28, 32, 48}) EXPECT_EQ(Texte(ValeurRubriqueEleve(entree, vide)), "") << entree;
    const std::string retenues = Texte(ValeurRubriqueEleve(32, tout));
    EXPECT_NE(retenues.find("16/09/2026"), std::string::npos) << retenues;
    EXPECT_EQ(retenues.find('\n'), std::string::npos) << "one detention, one line: " << retenues;
    EXPECT_NE(Texte(ValeurRubriqueEleve(48, tout)).find("14/09/2026"), std::string::npos);
}

// The half-days over the mail-merge period, in hundredths: one place of a two-place half-day is 50.
TEST_F(ValeursRubriques_, DemiJourneesArrondiesALaPaire) {
    VieScolaire.CriteresAbsences.DateDebut = QZ::Jour(7);
    VieScolaire.CriteresAbsences.DateFin = QZ::Jour(11);
    struct Cas {
        const char* nom;
        std::vector<std::pair<uint32_t, uint32_t>> absences;
        const char* attendu;
    } cas[] = {
        {"none", {}, "Aucune"},
        {"50", {{QZ::Place(7, 0), QZ::Place(7, 0)}}, "1"},
        {"100", {{QZ::Place(7, 0), QZ::Place(7, 1)}}, "1"},
        {"150", {{QZ::Place(7, 0), QZ::Place(7, 2)}}, "2"},
        {"250", {{QZ::Place(7, 0), QZ::Place(7, 3)}, {QZ::Place(8, 0), QZ::Place(8, 0)}}, "2"},
        {"350", {{QZ::Place(7, 0), QZ::Place(7, 3)}, {QZ::Place(8, 0), QZ::Place(8, 2)}}, "4"},
        {"out of the period", {{QZ::Place(14, 0), QZ::Place(14, 3)}}, "Aucune"},
        {"cut at the period's end", {{QZ::Place(11, 2), QZ::Place(14, 3)}}, "1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), sansMaitre));
        EleveSupprimerAbsences();
        TContexteFusion contexte;
        for (const auto& [debut, fin] : c.absences) Ajouter(contexte.Absences, UniteAbsences(), {Evenement(AbsenceCreer(sansMaitre, 0, debut, fin, 0))});
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), sansMaitre));
        EXPECT_EQ(Texte(ValeurRubriqueEleve(19, contexte)), c.attendu);
    }
}

// A supervisor's letter speaks of its trainee: her name, counts and list are the pupil letters' own,
// read on the context's pupil whoever is current, and agree with its block. Without a pupil they stay
// empty: the pupil current then is no trainee of the letter.
TEST_F(ValeursRubriques_, LettreDuMaitreDeStageSurSonStagiaire) {
    std::string h[5];
    for (int i = 0; i < 5; ++i) RecupererLibelleHeureDebut(i, h[i]);
    const QString g = QChar(0xAB), d = QChar(0xBB);
    auto j = [&](const char* nom) { return g + QString::fromUtf8(nom) + d; };
    const QString modele = j("NomMStg.") + " / " + j("Nom") + " " + j("Prénom") + " / " + j("N Abs.") + " / " + j("N Ret.") + "\n" +
                           j("Absences") + "\n" + QChar(0xA7) + "*" + j("DebutAbsence") + "*" + QChar(0xA7) + "fin";
    struct Cas {
        const char* nom;
        bool avecEleve;
        std::string attendu;
    } cas[] = {
        {"about Lea", true,
         "LEROY / DURAND Lea / 2 / 2\nle 07/09/2026 de " + h[1] + " à " + h[3] + "\ndepuis le 17/09/2026 à " + h[2] + "\n07/09/2026 à " + h[1] +
             "\n17/09/2026 à " + h[2] + "\nfin"},
        {"about nobody", false, "LEROY /   /  / \n\nfin"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Tom is current, not the letter's trainee
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), sansMaitre));
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), maitre));
        TContexteFusion contexte;
        contexte.NumeroDestinataire = 1;
        if (c.avecEleve) {
            contexte.EleveMaitreDeStage = int32_t(eleve);
            Ajouter(contexte.Absences, UniteAbsences(), {absences[2], absences[0]});
            Ajouter(contexte.Retards, UniteRetards(), retards);
        }
        QTextDocument document;
        document.setPlainText(modele);
        TTvlCourrier lettre(&document);
        lettre.FusionnerMaitreDeStage(contexte);
        EXPECT_EQ(Texte(document.toPlainText().replace(QChar(0x2028), '\n').remove('\r')), c.attendu);
        EXPECT_EQ(NumeroEleveCourant(), sansMaitre);
    }
}

// A pupil letter merged for real, by a secretary: both «Nom» replaced, the absences block copied once
// per absence in the letters' order whatever the set's, the count agreeing with it; tokens typed by
// hand that the catalogue never offers still refused to her, a name of no entry kept, and a lateness
// block without its closing marker left as typed. The pupil current before is current after.
TEST_F(ValeursRubriques_, LettreDEleveFusionneeParUneSecretaire) {
    Connecter(false);
    std::string h[5];
    for (int i = 0; i < 5; ++i) RecupererLibelleHeureDebut(i, h[i]);
    const std::string refus = kRefusValeur;
    const QString g = QChar(0xAB), d = QChar(0xBB), s = QChar(0xA7);
    auto j = [&](const char* nom) { return g + QString::fromUtf8(nom) + d; };
    TContexteFusion contexte;
    contexte.NumeroDestinataire = 1;
    Ajouter(contexte.Absences, UniteAbsences(), {absences[2], absences[0], absences[1]});
    Ajouter(contexte.Retards, UniteRetards(), retards);
    QTextDocument document;
    document.setPlainText(j("Nom") + " " + j("Nom") + " : " + j("N Abs.") + "\n" + s + "*Le " + j("DebutAbsence") + "*" + s +
                          j("IdentifiantENT") + " " + j("MotPasseResp") + " " + j("Inconnu") + "\n" + s + "#" + j("DateRetard"));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), sansMaitre));
    TTvlCourrier lettre(&document);
    // a pupil not found: nothing merged, not even for the one current
    const QString modele = document.toPlainText();
    lettre.FusionnerEleveParPointeur(eleve + sansMaitre + 100, contexte);
    EXPECT_EQ(document.toPlainText(), modele);
    lettre.FusionnerEleveParPointeur(eleve, contexte);
    EXPECT_EQ(Texte(document.toPlainText()), "DURAND DURAND : 3\nLe 07/09/2026 à " + h[1] + "\nLe 08/09/2026 à " + h[3] +
                                                 "\nLe 17/09/2026 à " + h[2] + "\n" + refus + " " + refus + " «Inconnu»\n§#«DateRetard»");
    EXPECT_EQ(NumeroEleveCourant(), sansMaitre);

    // a name holding a token, a marker and markup prints as typed (a name holds 25 characters)
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    Eleve e = EleveCourant();
    e.Nom.Affecter("\xABPr\xE9nom\xBB{\\b x}<b>\xA7*");
    ASSERT_TRUE(UniteEleves().Modifier(&e, CM_MODIFIER_ELEVE));
    document.setPlainText(j("Nom") + "/" + j("Prénom") + "/" + j("Nom") + "*" + s);
    lettre.FusionnerEleve(contexte);
    const std::string nom = Lisible("\xABPr\xE9nom\xBB{\\b x}<b>\xA7*");
    EXPECT_EQ(Texte(document.toPlainText()), nom + "/Lea/" + nom + "*§");
}

// Guardian letters read the guardian of the list's current row; a user who is not an administrator
// gets no login or password there either.
TEST_F(ValeursRubriques_, LettresAuxResponsablesDeLaListe) {
    // the guardians list shown, as the resources view shows it
    essai::GardeCrochet<int> vue_{VueRessourceCourante};
    SelectionRessources.Reinitialiser();
    QWidget hote;
    hote.resize(1000, 300);
    hote.show();
    VueRessourceCourante = kVueRessourceResponsables;
    SelectionRessources.Genre = kVueRessourceResponsables;
    const TVueCoquille& vue = RegistreCoquille().VueRessource(kVueRessourceResponsables);
    vue.Activer(&hote, 0);
    vue.Actualiser(0);
    int ligne = 0;
    for (int r = 1; r <= 4 && ligne == 0; ++r)
        if (AllerALigneResponsables(r) && LireNomResponsableLigne() == "DURAND") ligne = r;
    ASSERT_NE(ligne, 0);
    const std::string refus = kRefusValeur;
    for (bool administrateur : {false, true}) {
        Connecter(administrateur);
        ASSERT_TRUE(AllerALigneResponsables(ligne));
        SCOPED_TRACE(administrateur ? "administrator" : "secretary");
        EXPECT_EQ(Texte(ValeurRubriqueResponsable(0)), "42");
        EXPECT_EQ(Texte(ValeurRubriqueResponsable(8)), "Monsieur Paul DURAND");
        EXPECT_EQ(Texte(ValeurRubriqueResponsable(16)), "PARIS");
        EXPECT_EQ(Texte(ValeurRubriqueResponsable(19)), administrateur ? "PDURAND" : refus);
        EXPECT_EQ(Texte(ValeurRubriqueResponsable(20)), administrateur ? "SECRET1" : refus);
        EXPECT_EQ(Texte(ValeurRubriqueResponsable(21)), refus);
        if (administrateur) EXPECT_NE(Texte(ValeurRubriqueResponsable(22)).find("LDURAND"), std::string::npos);
        else EXPECT_EQ(Texte(ValeurRubriqueResponsable(22)), refus);
        EXPECT_EQ(Texte(ValeurRubriqueResponsable(23)), "Lea et Tom");
    }
    vue.Desactiver();
    SelectionRessources.Reinitialiser();
}

// A hostile text of the base is given as typed: the letter inserts it as plain text.
TEST_F(ValeursRubriques_, TexteDonneTelQuel) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    for (const char* hostile : {"{\\rtf1\\b x}", "<img src=x>", "\xABNom\xBB", "\xA7*"}) {
        Eleve e = EleveCourant();
        e.Nom.Affecter(hostile);
        ASSERT_TRUE(UniteEleves().Modifier(&e, CM_MODIFIER_ELEVE));
        TContexteFusion contexte;
        EXPECT_EQ(Texte(ValeurRubriqueEleve(7, contexte)), Lisible(hostile));
    }
}

} // namespace
