// The cells of a follow-up list of our own, driven with the real mouse and keys, the secretary logged
// in: ALICE's and BRUNO's absences, lateness and missed meal, settled or not, with sendings, a
// reception, a follow-up sent by mail merge and a planned letter. A click in the first pixels of a
// fact's row adds an action (a cancelled chooser leaves no row and no record), "none" as reception of
// a follow-up without sending deletes it, a reception keeps its date and a sending takes today,
// settling drops the planned letter without a question, two selected rows go through the entry
// dialog, edits on a settled fact do nothing, the mail merge's sending is refused, deleting asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "schoollife/SuivisNommesEssai.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclGrille.h"
#include "controls/VclListeTriee.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixActionSuivi.h"
#include "schoollife/followup/CommandesSuivis.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/EssaiCours.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

const char* const kColonnesCellulesSuivis[] = {"ColDate",        "ColAction",        "ColLettre",       "ColAgent",
                                               "ColInterlocuteur", "ColDateReponse", "ColActionReponse", "ColAgentReponse",
                                               "ColInterlocuteurReponse", "ColCommentaire", "ColRA"};

// A1: ALICE's absence on Monday 7, a letter planned, a call on 8. A2: her settled absence that
// afternoon, a call. R1: her lateness on Tuesday 8, a letter sent by mail merge. M1: BRUNO's missed
// meal on Wednesday 9, nothing done yet. B1: his absence on Thursday 10, the parents' visit on 11.
// Every fact with actions is expanded.
class CellulesSuivisEssai : public essai::EssaiEmploiDuTemps, protected essai::SuivisNommesEssai {
protected:
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    essai::GardeCrochet<EtatLignesSuivis> etat_{EtatSuivis};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    std::vector<std::string> messages;
    std::vector<int> reponses; // answers to the questions, in order; Yes when none is left
    uint32_t appel = 0, visite = 0, motParents = 0, courrier = 0, lettre = 0;
    uint32_t a1 = 0, a2 = 0, r1 = 0, m1 = 0, b1 = 0;
    QWidget hote;
    TVyxSortedStringList* liste = nullptr;
    QTemporaryDir dossier;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (!(boutons & mbOui)) return int(vcl::mrOk);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.erase(reponses.begin());
            return r;
        };
        if (ActionDeSuiviCourrier() == 0) ActionsDeSuiviCreerParDefaut();
        courrier = ActionDeSuiviCourrier();
        ASSERT_TRUE(ActionDeSuiviCreer("Appel famille", "APF", 90));
        appel = Numero(UniteActionsDeSuivi());
        ASSERT_TRUE(ActionDeSuiviModifierEnvoi(1));
        ASSERT_TRUE(ActionDeSuiviCreer("Venue des parents", "VEN", 91));
        visite = Numero(UniteActionsDeSuivi());
        ASSERT_TRUE(ActionDeSuiviCreer("Mot des parents", "MOT", 92));
        motParents = Numero(UniteActionsDeSuivi());
        TUniteTable& lettres = *UniteParTag(".LTY");
        std::vector<uint8_t> modele(lettres.Description().TailleMemoire, 0);
        ASSERT_TRUE(lettres.Creer(modele.data(), lettres.Commande(1, 0)));
        lettre = Numero(lettres);

        ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 0), Q::Place(7, 1), 0));
        a1 = Numero(UniteAbsences());
        ASSERT_TRUE(AbsenceModifierLettreType(lettre) && AbsenceModifierDateEcheance(1));
        Deployer(Racine(kSuiviAbsence, a1, "A1"));
        Action(kSuiviAbsence, a1, "A1 appel", appel, Q::Jour(8) + 0.4, 0, 0);
        ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 2), Q::Place(7, 3), 0));
        a2 = Numero(UniteAbsences());
        ASSERT_TRUE(AbsenceModifierReglement(true));
        Deployer(Racine(kSuiviAbsence, a2, "A2"));
        Action(kSuiviAbsence, a2, "A2 appel", appel, Q::Jour(7) + 0.7, 0, 0);
        ASSERT_TRUE(RetardCreer(e.alice, Q::Place(8, 0), 0, 0, "", 5));
        r1 = Numero(UniteRetards());
        Deployer(Racine(kSuiviRetard, r1, "R1"));
        Action(kSuiviRetard, r1, "R1 lettre", courrier, Q::Jour(9) + 0.3, 0, 0, lettre);
        ASSERT_TRUE(CreerAbsenceRepas(e.bruno, 1, Q::Jour(9)));
        m1 = Numero(UniteAbsencesRepas());
        Racine(kSuiviAbsenceRepas, m1, "M1");
        ASSERT_TRUE(AbsenceCreer(e.bruno, 0, Q::Place(10, 0), Q::Place(10, 3), 0));
        b1 = Numero(UniteAbsences());
        Deployer(Racine(kSuiviAbsence, b1, "B1"));
        Action(kSuiviAbsence, b1, "B1 visite", 0, 0, visite, Q::Jour(11) + 0.5);

        EtatSuivis.Vue = kVueSuivisParEleve;
        Construire();
        liste = new TVyxSortedStringList(&hote);
        liste->SetNombreTris(0);
        for (const char* nom : kColonnesCellulesSuivis) AjouterColonneSuivi(liste, nom, 90, {}, "", true);
        TVyxStringList* l = liste->Liste;
        l->SetVyxOptions(AvecMultiSelec | AvecModification | AvecSuppression);
        liste->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
            return LigneSuiviALaPosition(uint32_t(std::max(0, c.Y - liste->Liste->FixedRows() + 1))).has_value();
        };
        liste->SurAvancer = liste->SurAccederAuPremier;
        liste->SurSauverPointeurs = [](vcl::TObject*) {};
        liste->SurRestaurerPointeurs = [](vcl::TObject*) {};
        liste->SurRequeteSuppression = [](vcl::TObject*, TListCoord) { return true; };
        liste->SurSuppression = [this](vcl::TObject*) { SupprimerSuiviSelectionne(liste); };
        l->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
            if (b == vcl::TMouseButton::mbLeft) CliquerListeSuivis(liste, x, y);
        };
        l->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState etat, int x, int y) { SurvolerListeSuivis(liste, etat, x, y); };
        DefinirListeSuivisEnFace(liste, [this] { Construire(); }, {}, false);
        DefinirLignesListeSuivis(liste, "", "");
        hote.resize(1100, 420);
        liste->setGeometry(0, 0, 1100, 420);
        hote.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&hote));
    }
    void TearDown() override {
        OublierListeSuivisEnFace(liste);
        hote.hide();
        FinaliserSaisieActionSuivi();
        LibererLignesSuivis();
        EssaiEmploiDuTemps::TearDown();
    }

    void Construire() { ConstruireLignesSuivisEleves({e.alice, e.bruno}, {}); }
    void EnregistrerEtRelire() {
        OublierListeSuivisEnFace(liste);
        LibererLignesSuivis();
        const std::string chemin = dossier.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
    void Action(uint8_t genre, uint32_t fait, const std::string& nom, uint32_t envoi, double dateEnvoi, uint32_t reception,
                double dateReception, uint32_t modele = 0) {
        tvl::Suivi s = essai::ActionSuiviEssai(genre, fait, envoi, dateEnvoi, reception, dateReception);
        s.LettreType = modele;
        Ecrire(s, nom);
    }
    uint32_t SuiviNomme(const std::string& nom) const {
        for (const auto& [numero, n] : noms)
            if (n == nom) return numero;
        return 0;
    }
    uint32_t Position(const std::string& nom) const { return PositionLigneSuivi(SuiviNomme(nom)); }
    std::vector<std::string> Lignes() {
        std::vector<std::string> v;
        for (const LigneSuivi& l : LignesSuivisDansLOrdre()) v.push_back(l.NumeroSuivi ? (noms.count(l.NumeroSuivi) ? noms[l.NumeroSuivi] : "nouveau") : "ligne vide");
        return v;
    }
    static tvl::Suivi Lire(uint32_t suivi) {
        const auto s = LireEnregistrement<tvl::Suivi>(suivi);
        EXPECT_TRUE(s.has_value());
        return s ? *s : tvl::Suivi{};
    }

    // The centre of a row's cell (rows from 1), or a point at x of that row.
    QPoint Point(uint32_t position, const std::string& colonne, int x = -1) {
        TVyxStringList* l = liste->Liste;
        vcl::TRect r;
        l->RectangleCellule(liste->LirePositionAfficheeColonne(liste->LireNumeroColonne(colonne)) - 1, int(position) + l->FixedRows() - 1, r);
        return {x >= 0 ? x : (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void Cliquer(uint32_t position, const std::string& colonne, int x = -1, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, m, Point(position, colonne, x));
        QApplication::processEvents();
    }
    void DoubleCliquer(uint32_t position, const std::string& colonne) {
        QTest::mouseDClick(liste->Liste->Client(), Qt::LeftButton, {}, Point(position, colonne));
        QApplication::processEvents();
    }
    // Types into the entry the next edit opens in place, then Enter; with a point, the double
    // click's last release comes there first, while the entry is open, as the user's does.
    void TaperDansLaCellule(const std::string& texte, std::optional<QPoint> relache = std::nullopt) {
        ++frappesAttendues;
        QTimer::singleShot(100, [this, texte, relache] {
            ++frappesFaites;
            if (relache) QTest::mouseRelease(liste->Liste->Client(), Qt::LeftButton, {}, *relache);
            QWidget* champ = QApplication::focusWidget();
            if (!champ) return;
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, QString::fromStdString(texte));
            QTest::keyClick(champ, Qt::Key_Return);
        });
    }
    // Until what TaperDansLaCellule typed has been typed, and what it brought about handled.
    void AttendreLaFrappe() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return frappesFaites >= frappesAttendues; }, 30000)) << "nothing typed";
        QApplication::processEvents();
    }
    int frappesAttendues = 0, frappesFaites = 0;
};

// The chooser answered by a script: the kind picked in the sendings or receptions list, or Cancel.
struct ReponseChoix {
    bool Annuler = false;
    bool Reception = false;
    uint32_t Action = 0;
};

void RepondreChoix(TFicheDoubleSelection* f, const ReponseChoix& r, std::vector<std::pair<bool, bool>>& listes) {
    listes.emplace_back(f->EnvoisMontres, f->ReceptionsMontrees);
    if (r.Annuler) {
        QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        return;
    }
    TVyxStringList* l = r.Reception ? f->ListeDoubleSelection2 : f->ListeDoubleSelection;
    const std::vector<uint32_t>& v = r.Reception ? f->Receptions : f->Envois;
    int ligne = 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == r.Action) ligne = int(i) + 1;
    ASSERT_GT(ligne, 0) << "kind not listed";
    vcl::TRect c;
    l->RectangleCellule(1, ligne + l->FixedRows() - 1, c);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
    QApplication::processEvents();
    if (f->isVisible()) QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
}

// A click on a fact's row adds an action only from pixel 1 to 18, the "add" mark; an action row
// takes nothing whatever the pixel. The chooser opened by the click is cancelled: the row added for it
// goes and no follow-up is made.
TEST_F(CellulesSuivisEssai, ClicDansLesPremiersPixels) {
    struct Cas {
        const char* ligne;
        int x;
        bool choix;
    };
    const std::vector<Cas> cas = {{"M1", 0, false}, {"M1", 1, true},  {"M1", 18, true},  {"M1", 19, false},
                                  {"A1 appel", 0, false}, {"A1 appel", 1, false}, {"A1 appel", 18, false}, {"A1 appel", 19, false}};
    const std::vector<std::string> avant = Lignes();
    const uint32_t suivis = SuivisNombre();
    // the secretary may enter absences: the add marks show
    liste->grab().save(essai::DossierArtefacts() + "/cellules-suivis-secretaire.png");
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ligne) + " x=" + std::to_string(c.x));
        std::vector<std::pair<bool, bool>> listes;
        {
            test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { RepondreChoix(f, {true}, listes); });
            Cliquer(Position(c.ligne), "ColDate", c.x);
        }
        EXPECT_EQ(listes.size(), c.choix ? 1u : 0u);
        if (!listes.empty()) {
            EXPECT_EQ(listes.front(), std::make_pair(true, true)) << "both lists";
        }
        EXPECT_EQ(Lignes(), avant);
        EXPECT_EQ(liste->Liste->RowCount() - liste->Liste->FixedRows(), int(avant.size()));
        EXPECT_EQ(SuivisNombre(), suivis);
        EXPECT_TRUE(messages.empty());
    }
}

// A click on the mark of a fact's row with a sending chosen makes one follow-up of that fact dated
// today, guardian-less pupil and staff-less user leaving those fields empty; the list shows it.
TEST_F(CellulesSuivisEssai, UnClicAjouteUneAction) {
    std::vector<std::pair<bool, bool>> listes;
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { RepondreChoix(f, {false, false, appel}, listes); });
        Cliquer(Position("M1"), "ColDate", 5);
    }
    ASSERT_EQ(listes.size(), 1u);
    const std::vector<uint32_t> suivis = SuivisDuFait(kSuiviAbsenceRepas, m1);
    ASSERT_EQ(suivis.size(), 2u);
    const tvl::Suivi s = Lire(suivis.back());
    EXPECT_EQ(s.ActionEnvoi, appel);
    EXPECT_EQ(std::floor(s.DateEnvoi), std::floor(double(Maintenant())));
    EXPECT_EQ(s.ActionReception, 0u);
    EXPECT_EQ(Lire(suivis.front()).Deploye, 1) << "the meal expanded";
    const uint32_t p = PositionLigneSuivi(suivis.back());
    ASSERT_GT(p, 0u) << "the new follow-up has its row";
    EXPECT_EQ(LigneSuiviALaPosition(p)->Action, appel);
}

// A settled absence takes no new action: the refusal, nothing added.
TEST_F(CellulesSuivisEssai, AjoutRefuseSurUnFaitRegle) {
    const uint32_t suivis = SuivisNombre();
    Cliquer(Position("A2"), "ColDate", 5);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffListeSuivisParEleveAjoutImpossible")});
    EXPECT_EQ(SuivisNombre(), suivis);
}

// The reception part chosen on action rows: "none" on a follow-up without sending deletes it and its
// row, "none" beside a sending empties the reception only; a reception keeps the date it had, a new
// one takes today, and a reception chosen on an empty part asks about the planned letter (kept on Yes).
TEST_F(CellulesSuivisEssai, ChoixDeLaReponse) {
    std::vector<std::pair<bool, bool>> listes;
    auto choisir = [&](const std::string& ligne, const std::string& colonne, ReponseChoix reponse) {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { RepondreChoix(f, reponse, listes); });
        DoubleCliquer(Position(ligne), colonne);
    };
    const uint32_t b1Visite = SuiviNomme("B1 visite"), a1Appel = SuiviNomme("A1 appel");

    choisir("B1 visite", "ColActionReponse", {false, true, 0});
    EXPECT_EQ(listes.back(), std::make_pair(false, true)) << "receptions alone, with their none";
    EXPECT_FALSE(LireEnregistrement<tvl::Suivi>(b1Visite).has_value());
    EXPECT_EQ(PositionLigneSuivi(b1Visite), 0u);
    EXPECT_EQ(liste->Liste->RowCount() - liste->Liste->FixedRows(), int(LignesSuivisNombre()));

    reponses = {vcl::mrYes};
    choisir("A1 appel", "ColActionReponse", {false, true, visite});
    tvl::Suivi s = Lire(a1Appel);
    EXPECT_EQ(s.ActionReception, visite);
    EXPECT_EQ(std::floor(s.DateReception), std::floor(double(Maintenant())));
    EXPECT_EQ(s.ActionEnvoi, appel);
    EXPECT_EQ(std::floor(s.DateEnvoi), Q::Jour(8)) << "the sending's date stays";
    ASSERT_EQ(messages.size(), 1u) << "the planned letter's question";
    EXPECT_EQ(LireEnregistrement<Absence>(a1)->LettreType, lettre) << "kept on Yes";

    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), a1Appel));
    ASSERT_TRUE(ModifierDateReponseSuivi(Q::Jour(10) + 0.5));
    ActualiserLigneSuivi(a1Appel);
    choisir("A1 appel", "ColActionReponse", {false, true, motParents});
    s = Lire(a1Appel);
    EXPECT_EQ(s.DateReception, Q::Jour(10) + 0.5) << "a reception keeps its date";
    EXPECT_EQ(messages.size(), 1u) << "no question on a part already filled";

    choisir("A1 appel", "ColAction", {false, false, courrier});
    s = Lire(a1Appel);
    EXPECT_EQ(s.ActionEnvoi, courrier);
    EXPECT_EQ(std::floor(s.DateEnvoi), std::floor(double(Maintenant()))) << "a sending takes today";

    choisir("A1 appel", "ColActionReponse", {false, true, 0});
    s = Lire(a1Appel);
    EXPECT_EQ(s.ActionReception, 0u);
    EXPECT_EQ(s.DateReception, 0.0);
    EXPECT_EQ(s.ActionEnvoi, courrier) << "beside a sending, none empties the reception only";
    EXPECT_GT(PositionLigneSuivi(a1Appel), 0u);
}

// A response chosen on an empty part asks about the planned letter; No drops it.
TEST_F(CellulesSuivisEssai, LaLettreProgrammeeTombeSurNon) {
    std::vector<std::pair<bool, bool>> listes;
    reponses = {vcl::mrNo};
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { RepondreChoix(f, {false, true, visite}, listes); });
        DoubleCliquer(Position("A1 appel"), "ColDateReponse");
    }
    ASSERT_EQ(listes.size(), 1u);
    EXPECT_EQ(Lire(SuiviNomme("A1 appel")).ActionReception, visite);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().find(TraduireCle("EcnAffListeSuivisParEleveEstProgramme")), std::string::npos);
    const Absence a = *LireEnregistrement<Absence>(a1);
    EXPECT_EQ(a.LettreType, 0u);
    EXPECT_EQ(a.DateEcheance, 0.0);
}

// Settling A1 with its planned letter drops the letter without a question; un-settling keeps it
// dropped. The mark is the settled column's double click on the fact's row.
TEST_F(CellulesSuivisEssai, RegleSansQuestionEtSansRetour) {
    DoubleCliquer(Position("A1"), "ColRA");
    Absence a = *LireEnregistrement<Absence>(a1);
    EXPECT_EQ(a.Regle, 1);
    EXPECT_EQ(a.LettreType, 0u);
    EXPECT_EQ(a.DateEcheance, 0.0);
    EXPECT_TRUE(messages.empty());
    DoubleCliquer(Position("A1"), "ColRA");
    a = *LireEnregistrement<Absence>(a1);
    EXPECT_EQ(a.Regle, 0);
    EXPECT_EQ(a.LettreType, 0u);
    DoubleCliquer(Position("M1"), "ColRA");
    EXPECT_EQ(LireEnregistrement<AbsenceRepas>(m1)->Regle, 1) << "a meal is settled too";
    DoubleCliquer(Position("A1 appel"), "ColRA");
    EXPECT_EQ(LireEnregistrement<Absence>(a1)->Regle, 0) << "an action row's mark settles nothing";
}

// On a settled fact's action rows the cells edit nothing, no chooser, no entry, no message.
TEST_F(CellulesSuivisEssai, UnFaitRegleNeSeModifiePas) {
    const tvl::Suivi avant = Lire(SuiviNomme("A2 appel"));
    int choix = 0;
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) {
            ++choix;
            QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        });
        for (const char* colonne : {"ColDate", "ColAction", "ColAgent", "ColInterlocuteur", "ColDateReponse", "ColActionReponse",
                                    "ColAgentReponse", "ColInterlocuteurReponse", "ColCommentaire"}) {
            SCOPED_TRACE(colonne);
            TaperDansLaCellule("change");
            DoubleCliquer(Position("A2 appel"), colonne);
            AttendreLaFrappe();
        }
    }
    EXPECT_EQ(choix, 0);
    const tvl::Suivi apres = Lire(SuiviNomme("A2 appel"));
    EXPECT_EQ(apres.Commentaire.Texte(), avant.Commentaire.Texte());
    EXPECT_EQ(apres.InterlocuteurEnvoi.Texte(), avant.InterlocuteurEnvoi.Texte());
    EXPECT_EQ(apres.ActionReception, 0u);
    EXPECT_TRUE(messages.empty());
}

// The sending of a follow-up sent by mail merge is refused with its message; its reception may be set.
TEST_F(CellulesSuivisEssai, PublipostageRefuse) {
    int choix = 0;
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) {
            ++choix;
            QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        });
        DoubleCliquer(Position("R1 lettre"), "ColAction");
    }
    EXPECT_EQ(choix, 0);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffListeSuivisParEleveModificationPublipostageImpossible")});
    EXPECT_EQ(Lire(SuiviNomme("R1 lettre")).ActionEnvoi, courrier);
}

// The comment and, for a pupil without guardians, the interlocutor are typed in place.
TEST_F(CellulesSuivisEssai, CommentaireEtInterlocuteurSaisisDansLaCellule) {
    TaperDansLaCellule("Rappeler demain", Point(Position("A1 appel"), "ColCommentaire"));
    DoubleCliquer(Position("A1 appel"), "ColCommentaire");
    AttendreLaFrappe();
    EXPECT_EQ(Lire(SuiviNomme("A1 appel")).Commentaire.Texte(), "Rappeler demain");
    EXPECT_EQ(LigneSuiviALaPosition(Position("A1 appel"))->Commentaire.Texte(), "Rappeler demain");
    // the part must not be empty for the in-place entry: A1's sending has an action
    TaperDansLaCellule("Mme ALICE mere de l'eleve");
    DoubleCliquer(Position("A1 appel"), "ColInterlocuteur");
    AttendreLaFrappe();
    EXPECT_EQ(Lire(SuiviNomme("A1 appel")).InterlocuteurEnvoi.Texte(), std::string("Mme ALICE mere de l'eleve").substr(0, 20));
}

// Deleting: a fact's row is refused; an action row asks, stays on No and goes on Yes, its row too.
TEST_F(CellulesSuivisEssai, SuppressionAvecSaQuestion) {
    const uint32_t n = SuiviNomme("A1 appel");
    Cliquer(Position("A1"), "ColCommentaire");
    QTest::keyClick(liste->Liste, Qt::Key_Delete);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffListeSuivisParEleveSuppressionDossierImpossible")});
    messages.clear();
    reponses = {vcl::mrNo};
    Cliquer(Position("A1 appel"), "ColCommentaire");
    QTest::keyClick(liste->Liste, Qt::Key_Delete);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffListeSuivisParEleveVoulezVousSupprimer")});
    EXPECT_TRUE(LireEnregistrement<tvl::Suivi>(n).has_value());
    reponses = {vcl::mrYes};
    Cliquer(Position("A1 appel"), "ColCommentaire");
    QTest::keyClick(liste->Liste, Qt::Key_Delete);
    EXPECT_FALSE(LireEnregistrement<tvl::Suivi>(n).has_value());
    EXPECT_EQ(PositionLigneSuivi(n), 0u);
    EXPECT_EQ(liste->Liste->RowCount() - liste->Liste->FixedRows(), int(LignesSuivisNombre()));
}

// With two or more rows selected the creation goes through the entry dialog; only the fact rows get a
// follow-up, with the dialog's comment.
TEST_F(CellulesSuivisEssai, DeuxLignesParLeDialogue) {
    Cliquer(Position("A1"), "ColCommentaire");
    Cliquer(Position("A1 appel"), "ColCommentaire", -1, Qt::ControlModifier);
    Cliquer(Position("M1"), "ColCommentaire", -1, Qt::ControlModifier);
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 3);
    int dialogues = 0;
    bool creees = false;
    {
        test::Repondeur<TFicheSaisieActionDeSuivi> r([&](TFicheSaisieActionDeSuivi* f) {
            ++dialogues;
            int ligne = 0;
            for (size_t i = 0; i < f->ActionsEnvoi.size(); ++i)
                if (f->ActionsEnvoi[i] == appel) ligne = int(i) + 1;
            vcl::TRect c;
            TVyxStringList* l = f->ListeEnvoi->Liste;
            l->RectangleCellule(1, ligne + l->FixedRows() - 1, c);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
            f->Commentaire->SetText("Appel groupe");
            QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
        });
        creees = CreerActionsSuivi(liste);
    }
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(creees);
    const std::vector<uint32_t> deA1 = SuivisDuFait(kSuiviAbsence, a1), deM1 = SuivisDuFait(kSuiviAbsenceRepas, m1);
    ASSERT_EQ(deA1.size(), 3u) << "one more for A1, none for the action row";
    ASSERT_EQ(deM1.size(), 2u);
    for (uint32_t n : {deA1.back(), deM1.back()}) {
        const tvl::Suivi s = Lire(n);
        EXPECT_EQ(s.ActionEnvoi, appel);
        EXPECT_EQ(s.Commentaire.Texte(), "Appel groupe");
    }
}

// The menu's creation on action rows only finds nothing to do and says so; on fact rows it goes
// through the new rows, which a cancelled chooser removes again.
TEST_F(CellulesSuivisEssai, CreationDuMenu) {
    const std::vector<std::string> avant = Lignes();
    Cliquer(Position("A1 appel"), "ColCommentaire");
    EXPECT_FALSE(CreerSuivisLignesSelectionnees(liste));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlAffListeSuivisPasDeCreationPossible")});
    Cliquer(Position("M1"), "ColCommentaire");
    std::vector<std::pair<bool, bool>> listes;
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { RepondreChoix(f, {true}, listes); });
        EXPECT_FALSE(CreerSuivisLignesSelectionnees(liste));
    }
    EXPECT_EQ(listes.size(), 1u);
    EXPECT_EQ(Lignes(), avant);
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(uint32_t(liste->LigneSelectionnee(1)), Position("M1")) << "the former selection back";
}

// The menu's item runs that creation on the list in front: shown, enabled on a fact's row, and the
// fact gets the action chosen.
TEST_F(CellulesSuivisEssai, CreationParLeMenu) {
    TRegistreCoquille& registre = RegistreCoquille();
    Cliquer(Position("M1"), "ColCommentaire");
    EXPECT_TRUE(registre.Visible("CmdCreerActionsSuivisSelectionnes"));
    EXPECT_TRUE(registre.Active("CmdCreerActionsSuivisSelectionnes"));
    std::vector<std::pair<bool, bool>> listes;
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { RepondreChoix(f, {false, true, visite}, listes); });
        EXPECT_TRUE(registre.Executer("CmdCreerActionsSuivisSelectionnes"));
    }
    ASSERT_EQ(listes.size(), 1u);
    const std::vector<uint32_t> suivis = SuivisDuFait(kSuiviAbsenceRepas, m1);
    ASSERT_EQ(suivis.size(), 2u);
    EXPECT_EQ(Lire(suivis.back()).ActionReception, visite);
    EXPECT_EQ(std::floor(Lire(suivis.back()).DateReception), std::floor(double(Maintenant())));
    Cliquer(Position("A1 appel"), "ColCommentaire");
    EXPECT_FALSE(registre.Active("CmdCreerActionsSuivisSelectionnes")) << "an action row: nothing to create";
}

// A double click on a fact's row collapses and expands it, its flag saved; a fact without actions
// stays as it is.
TEST_F(CellulesSuivisEssai, DeployerEtReplier) {
    const uint32_t racine = SuiviNomme("A1");
    DoubleCliquer(Position("A1"), "ColCommentaire");
    EXPECT_EQ(Lire(racine).Deploye, 0);
    EXPECT_EQ(Position("A1 appel"), 0u);
    DoubleCliquer(Position("A1"), "ColAgent");
    EXPECT_EQ(Lire(racine).Deploye, 1);
    EXPECT_GT(Position("A1 appel"), 0u);
    const std::vector<std::string> avant = Lignes();
    DoubleCliquer(Position("M1"), "ColDate");
    EXPECT_EQ(Lignes(), avant);
    EXPECT_EQ(liste->Liste->RowCount() - liste->Liste->FixedRows(), int(avant.size()));
}

// A collapsed fact, an action added for it and the chooser cancelled: the fact stays collapsed in the
// base as its rows show it, so that the next double click opens it; by the add mark and by the menu.
TEST_F(CellulesSuivisEssai, UnAjoutAnnuleLaisseLeFaitReplie) {
    const uint32_t racine = SuiviNomme("A1");
    DoubleCliquer(Position("A1"), "ColCommentaire");
    ASSERT_EQ(Lire(racine).Deploye, 0);
    struct Cas {
        const char* nom;
        std::function<void()> ajouter;
    };
    const std::vector<Cas> cas = {
        {"the add mark clicked", [this] { Cliquer(Position("A1"), "ColDate", 5); }},
        {"the menu's creation on the selected fact",
         [this] {
             Cliquer(Position("A1"), "ColCommentaire");
             EXPECT_FALSE(CreerSuivisLignesSelectionnees(liste));
         }},
    };
    const uint32_t suivis = SuivisNombre();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::pair<bool, bool>> listes;
        {
            test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { RepondreChoix(f, {true}, listes); });
            c.ajouter();
        }
        EXPECT_EQ(listes.size(), 1u);
        EXPECT_EQ(SuivisNombre(), suivis);
        EXPECT_EQ(Lire(racine).Deploye, 0);
        EXPECT_EQ(Position("A1 appel"), 0u);
        DoubleCliquer(Position("A1"), "ColCommentaire");
        EXPECT_EQ(Lire(racine).Deploye, 1);
        EXPECT_GT(Position("A1 appel"), 0u) << "opened by the next double click";
        DoubleCliquer(Position("A1"), "ColCommentaire");
        ASSERT_EQ(Lire(racine).Deploye, 0);
    }
}

// The full text of a cell for its hint, by the column shown at a position: the action's label
// padded, the comment; a date or the settled column gives none.
TEST_F(CellulesSuivisEssai, TexteDesBullesParColonne) {
    struct Cas {
        const char* colonne;
        std::string attendu;
    };
    const std::vector<Cas> cas = {{"ColDate", ""},
                                  {"ColDateReponse", ""},
                                  {"ColAction", "Appel famille" + std::string(8, ' ')},
                                  {"ColCommentaire", "A1 appel"},
                                  {"ColRA", ""}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.colonne);
        std::string nom;
        const int colonne = liste->LirePositionAfficheeColonne(liste->LireNumeroColonne(c.colonne));
        EXPECT_EQ(TexteCelluleSuivi(liste, colonne, int(Position("A1 appel")), nom), c.attendu);
        EXPECT_EQ(nom, c.colonne);
    }
}

// A press on the list while a comment is typed in place ends that entry, the comment kept, and does
// nothing more: no chooser though it falls on a fact's "add" mark.
TEST_F(CellulesSuivisEssai, UnClicQuiTermineUneSaisieNAjouteRien) {
    int choix = 0;
    const uint32_t suivis = SuivisNombre();
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) {
            ++choix;
            QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        });
        const QPoint ajout = Point(Position("M1"), "ColDate", 5);
        ++frappesAttendues;
        QTimer::singleShot(100, [this, ajout] {
            ++frappesFaites;
            QWidget* champ = QApplication::focusWidget();
            if (!champ) return;
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, "Vu au portail");
            QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, ajout);
        });
        // the fact's row selected first, the add acts on the first selected row
        Cliquer(Position("M1"), "ColCommentaire");
        Cliquer(Position("B1 visite"), "ColCommentaire", -1, Qt::ControlModifier);
        DoubleCliquer(Position("B1 visite"), "ColCommentaire");
        AttendreLaFrappe();
    }
    EXPECT_EQ(Lire(SuiviNomme("B1 visite")).Commentaire.Texte(), "Vu au portail");
    EXPECT_EQ(choix, 0);
    EXPECT_EQ(SuivisNombre(), suivis);
}

// The changes made in the cells are the base's: an action added by a click, a fact settled with its
// letter dropped, an action row deleted, read back from the base saved and opened again.
TEST_F(CellulesSuivisEssai, ChangementsRelusDeLaBase) {
    std::vector<std::pair<bool, bool>> listes;
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { RepondreChoix(f, {false, false, appel}, listes); });
        Cliquer(Position("M1"), "ColDate", 5);
    }
    DoubleCliquer(Position("A1"), "ColRA");
    reponses = {vcl::mrYes};
    Cliquer(Position("B1 visite"), "ColCommentaire");
    QTest::keyClick(liste->Liste, Qt::Key_Delete);
    // the letter templates have no layout of their own yet, and the base does not load the blank one
    // the fixture made: it goes before the save
    TTableStockage* lettres = UniteParTag(".LTY")->Table();
    ASSERT_TRUE(StockageAllerAuRecord(lettres, lettre) && StockageSupprimerRecord(lettres));
    EnregistrerEtRelire();
    const std::vector<uint32_t> deM1 = SuivisDuFait(kSuiviAbsenceRepas, m1);
    ASSERT_EQ(deM1.size(), 2u);
    EXPECT_EQ(Lire(deM1.back()).ActionEnvoi, appel);
    const auto a = LireEnregistrement<Absence>(a1);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->Regle, 1);
    EXPECT_EQ(a->LettreType, 0u);
    EXPECT_EQ(SuivisDuFait(kSuiviAbsence, b1).size(), 1u) << "B1's visit deleted";
}

// The mouse over a fact's row: the add mark's pixels give the hand and the add hint, further right a
// fact with actions gives the expand cursor and hint; the selected row's ghost text tells the fact or
// the action.
TEST_F(CellulesSuivisEssai, CurseurEtBulles) {
    struct Cas {
        const char* ligne;
        int x;
        vcl::TCursor curseur;
        std::string bulle;
    };
    const std::string deployer = " " + TraduireCle("EcnAffListeSuivisParEleveHintDeployer") + " " + TraduireCle("EcnAffListeSuivisParEleveHintDe") +
                                 " ALICE ";
    const std::vector<Cas> cas = {{"A1", 5, vcl::crHandPoint, TraduireCle("EcnAffListeSuivisParEleveHintAjouterSuivi")},
                                  {"A1", 16, vcl::crHandPoint, TraduireCle("EcnAffListeSuivisParEleveHintAjouterSuivi")},
                                  {"A1", 30, 1, deployer},
                                  {"M1", 30, vcl::crDefault, ""}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ligne) + " x=" + std::to_string(c.x));
        QTest::mouseMove(liste->Liste->Client(), Point(Position(c.ligne), "ColDate", c.x));
        QApplication::processEvents();
        EXPECT_EQ(liste->Liste->Cursor(), c.curseur);
        EXPECT_EQ(liste->Liste->Hint().substr(0, c.bulle.size()), c.bulle);
    }
    struct Fantome {
        const char* ligne;
        std::string texte;
    };
    const std::vector<Fantome> fantomes = {
        {"A1", TraduireCle("EcnAffListeSuivisParEleveSuiviAbsenceDu") + " "},
        {"R1", TraduireCle("EcnAffListeSuivisParEleveSuiviRetardDu")},
        {"M1", ""},
        {"A1 appel", "Appel famille - " + DateEnTexteCourt(TDateTime(Q::Jour(8) + 0.4))},
        {"B1 visite", TraduireCle("EcnAffListeSuivisParEleveReponse") + " : Venue des parents - " + DateEnTexteCourt(TDateTime(Q::Jour(11) + 0.5))},
    };
    for (const Fantome& f : fantomes) {
        SCOPED_TRACE(f.ligne);
        Cliquer(Position(f.ligne), "ColCommentaire");
        std::string texte;
        TexteInfoFantomeSuivi(liste, texte);
        if (std::string(f.ligne).find(' ') == std::string::npos && !f.texte.empty()) EXPECT_EQ(texte.substr(0, f.texte.size()), f.texte);
        else EXPECT_EQ(texte, f.texte);
    }
}

// In consultation the marks are not drawn and a click on them adds nothing.
TEST_F(CellulesSuivisEssai, RienEnConsultation) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    Construire();
    liste->Liste->SetVyxOptions(0);
    DefinirLignesListeSuivis(liste, "", "");
    liste->grab().save(essai::DossierArtefacts() + "/cellules-suivis-consultation.png");
    int choix = 0;
    const uint32_t suivis = SuivisNombre();
    {
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) {
            ++choix;
            QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        });
        Cliquer(Position("M1"), "ColDate", 5);
        DoubleCliquer(Position("A1 appel"), "ColAction");
    }
    EXPECT_EQ(choix, 0);
    EXPECT_EQ(SuivisNombre(), suivis);
}

// The menu's staff change of the selected action rows: nothing while guidance offers no chooser;
// with one, the chosen staff member on the sending or reception part of the rows whose fact is not
// settled, the settled A2's row and the fact's row left; the staff cell the same.
TEST_F(CellulesSuivisEssai, ResponsableAdministratifDuMenu) {
    essai::GardeCrochet<OrientationPourEcrans> orientation{OrientationEcrans};
    ASSERT_TRUE(CreerAgent("NOEL", "Marc"));
    const uint32_t noel = Numero(UniteAgents());
    const uint32_t a1Appel = SuiviNomme("A1 appel"), a2Appel = SuiviNomme("A2 appel");
    std::vector<uint32_t> positions = {Position("A1"), Position("A1 appel"), Position("A2 appel")};
    EXPECT_EQ(ModifierAgentLignesSelectionnees(true, positions, &hote), 0u);
    EXPECT_EQ(Lire(a1Appel).AgentEnvoi, 0u);
    OrientationEcrans.ChoisirAgentSuivi = [noel](QWidget*) { return noel; };
    positions = {Position("A1"), Position("A1 appel"), Position("A2 appel")};
    EXPECT_EQ(ModifierAgentLignesSelectionnees(false, positions, &hote), 1u);
    EXPECT_EQ(Lire(a1Appel).AgentReception, noel);
    EXPECT_EQ(Lire(a1Appel).AgentEnvoi, 0u);
    EXPECT_EQ(Lire(a2Appel).AgentReception, 0u);
    EXPECT_EQ(LigneSuiviALaPosition(Position("A1 appel"))->AgentReponse, noel);
    // the cell takes the same chooser for its part
    DoubleCliquer(Position("A1 appel"), "ColAgent");
    EXPECT_EQ(Lire(a1Appel).AgentEnvoi, noel);
}

// The rows set again re-sort by the two columns named, keep the order with one of them empty; the
// list's row count follows the table.
TEST_F(CellulesSuivisEssai, LignesTrieesParLesColonnes) {
    struct Cas {
        const char* tri1;
        const char* tri2;
        std::vector<std::string> attendu;
    };
    const std::vector<Cas> cas = {
        {"ColDate", "ColNom", {"B1", "B1 visite", "M1", "R1", "R1 lettre", "A2", "A2 appel", "A1", "A1 appel"}},
        {"ColNom", "", {"B1", "B1 visite", "M1", "R1", "R1 lettre", "A2", "A2 appel", "A1", "A1 appel"}},
        // by pupil, a day's later fact first, the absences before the meals
        {"ColNom", "ColNom", {"A2", "A2 appel", "A1", "A1 appel", "R1", "R1 lettre", "B1", "B1 visite", "M1"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.tri1) + " " + c.tri2);
        DefinirLignesListeSuivis(liste, c.tri1, c.tri2);
        EXPECT_EQ(Lignes(), c.attendu);
        EXPECT_EQ(liste->Liste->RowCount() - liste->Liste->FixedRows(), int(c.attendu.size()));
    }
}

} // namespace
