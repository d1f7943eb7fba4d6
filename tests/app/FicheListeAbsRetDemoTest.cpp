// The school-life list (mode 3 of the absence page) in the real program on the demonstration base.
// The administrator picks class 6A in the class pick list and edits one pupil's week in place
// (settled, receivable, a lateness's minutes, a report-card count, a visit's comment), then settles,
// re-reasons and deletes rows chosen together, each after one question; a declined question and a
// chooser closed without a choice change nothing. The base saved and opened again keeps it all, and
// a consulting user, like a connected teacher, sees the list without changing anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "ListeAbsRetEssai.h"
#include "MenusEssai.h"
#include "ProfesseursEssai.h"
#include "ScenarioEssai.h"
#include "SemainesDemoEssai.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/SaisieMemo.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/FicheListeAbsRet.h"
#include "schoollife/absence/LignesAbsRet.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"
#include "foundation/DateHeure.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl {
namespace {

class FicheListeAbsRetDemo : public essai_demo::ListeAbsRetSurDemo {
public:
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};

    void TearDown() override {
        ListeAbsRetDetacher();
        essai_demo::FenetreSurDemo::TearDown();
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
    }

    // The display choice picked in its combo with the keyboard.
    void Choix(int choix) {
        QComboBox* c = Fiche()->ComboChoixAbsRet;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < choix; ++i) QTest::keyClick(c, Qt::Key_Down);
        if (choix == 0) QTest::keyClick(c, Qt::Key_Down), QTest::keyClick(c, Qt::Key_Up);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(ChoixListeAbsRet(), choix);
    }
    // The list row of a record (fixed rows counted); -1 without one.
    int Rangee(uint8_t genre, uint32_t source) {
        const uint32_t p = PositionLigneAbsRet(genre, source);
        return p ? int(p) + Liste()->FixedRows() - 1 : -1;
    }
    QPoint Cellule(const std::string& colonne, int rangee) {
        const int position = Liste()->LirePositionAfficheeColonne(Liste()->LireNumeroColonne(colonne));
        EXPECT_GT(position, 0) << colonne;
        Liste()->EcrirePremiereLigneVisible(std::max(Liste()->FixedRows(), rangee - 2));
        // a column past the list's right edge is scrolled to, as the user does
        Liste()->EcrirePremiereColVisible(0);
        vcl::TRect r = Liste()->CalculerRectangleCellule(position - 1, rangee);
        if (r.Right <= r.Left) {
            Liste()->EcrirePremiereColVisible(position - 1);
            r = Liste()->CalculerRectangleCellule(position - 1, rangee);
        }
        EXPECT_GT(r.Right, r.Left) << colonne;
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void DoubleCliquer(const std::string& colonne, uint8_t genre, uint32_t source) {
        const int rangee = Rangee(genre, source);
        ASSERT_GE(rangee, 0) << colonne;
        QTest::mouseDClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule(colonne, rangee));
        essai_coquille::TournerJusquAOisivete();
    }
    // The rows of the records clicked, the first alone and the others with Ctrl.
    void Choisir(const std::vector<std::pair<uint8_t, uint32_t>>& lignes) {
        for (size_t i = 0; i < lignes.size(); ++i) {
            const int rangee = Rangee(lignes[i].first, lignes[i].second);
            ASSERT_GE(rangee, 0);
            QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                              Cellule("ColAbsenceEleveNomEleve", rangee));
        }
        essai_coquille::TournerJusquAOisivete();
    }
    static QWidget* ChampDeSaisie() {
        if (ChampSaisieSimple) return ChampSaisieSimple.data();
        if (ChampSaisieNumerique) return ChampSaisieNumerique.data();
        return ChampSaisieTexte.data();
    }
    // The in-place entry over a cell: its text replaced by what is typed, then Enter.
    void SaisirDansLaCellule(const std::string& colonne, uint8_t genre, uint32_t source, const char* texte, bool& ouverte) {
        ouverte = false;
        essai::Scenario s({{[] { return TesterChampSaisieActif() && ChampDeSaisie(); },
                            [&ouverte, texte] {
                                ouverte = true;
                                QWidget* champ = ChampDeSaisie();
                                champ->setFocus();
                                QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
                                QTest::keyClicks(champ, texte);
                                QTest::keyClick(champ, Qt::Key_Return);
                            }}});
        DoubleCliquer(colonne, genre, source);
        const bool fini = QTest::qWaitFor([&] { return s.Joue() && !TesterChampSaisieActif(); }, 2000);
        EXPECT_EQ(fini, ouverte) << colonne;
        essai_coquille::TournerJusquAOisivete();
    }
    // The edit menu's command clicked with the mouse; false when hidden or greyed.
    static bool CliquerCommande(const char* id) { return ::essai_demo::CliquerCommandeMenu("MenuEdition", id); }
    // The confirmations answered, counted and kept.
    struct Reponses {
        ::essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
        std::vector<std::string> questions;
        explicit Reponses(int reponse) {
            ProcAfficherMessage = [this, reponse](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
                questions.push_back(texte);
                return reponse;
            };
        }
    };
    // What changes a lateness, tried on a read-only list: the settled cell double-clicked, the row
    // chosen and Delete pressed; no question asked.
    void EssayerSurRetardLectureSeule(uint32_t retard) {
        DoubleCliquer("ColAbsenceEleveRegle", kLigneAbsRetRetard, retard);
        Reponses oui(vcl::mrYes);
        ASSERT_NO_FATAL_FAILURE(Choisir({{kLigneAbsRetRetard, retard}}));
        QTest::keyClick(Liste()->Controle(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(oui.questions.empty());
    }
    // The first pupil of each class over the week.
    std::vector<uint32_t> PremiersElevesDesClasses() {
        std::vector<uint32_t> premiers;
        TTableStockage* t = UniteClasses().Table();
        TPositionSauvee g(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            std::vector<uint32_t> eleves;
            ClasseParcourirEleves(
                [](void* d) {
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                    return true;
                },
                &eleves, false, VieScolaire.DateDebut, VieScolaire.DateFin);
            if (!eleves.empty()) premiers.push_back(eleves.front());
        }
        return premiers;
    }
    // The first pupil of 6A over the week and the class.
    std::pair<uint32_t, uint32_t> Eleve6A() {
        uint32_t classe = 0;
        {
            TTableStockage* t = UniteClasses().Table();
            TPositionSauvee g(t);
            for (bool ok = StockageAllerAuPremier(t, 0); ok && !classe; ok = StockageAllerAuSuivant(t, 0))
                if (ClasseCourante().Nom.Texte() == "6A") classe = StockageNumeroRecordCourant(t);
        }
        std::vector<uint32_t> eleves;
        TPositionSauvee g(UniteClasses().Table());
        if (!classe || !StockageAllerAuRecord(UniteClasses().Table(), classe)) return {0, 0};
        ClasseParcourirEleves(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                return false;
            },
            &eleves, false, VieScolaire.DateDebut, VieScolaire.DateFin);
        return {eleves.empty() ? 0 : eleves.front(), classe};
    }
    uint32_t Place(int jour, int ligne) const { return ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille() + ligne, semaine_); }
    static uint32_t Dernier(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    std::string Titre() { return Fiche()->PanelTitre->Caption(); }
    std::vector<uint32_t> Choisies() { return ListeAbsRetPositionsSelectionnees(); }
};

// A reason of the chooser clicked, then Valider; or Annuler.
void RepondreMotif(TFicheSelection* d, uint32_t motif, int& ouvertures) {
    ++ouvertures;
    if (motif == 0) {
        QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        return;
    }
    const std::vector<uint32_t> motifs = MotifsAbsenceNumeros();
    const auto it = std::find(motifs.begin(), motifs.end(), motif);
    ASSERT_NE(it, motifs.end());
    TVyxStringList* l = d->ListeSelection->Liste;
    vcl::TRect r;
    l->RectangleCellule(0, int(it - motifs.begin()) + l->FixedRows(), r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
}

TEST_F(FicheListeAbsRetDemo, AdministrateurModifieEnPlaceEtParSelectionPuisConsultation) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirListe());
    const auto [eleve, classe] = Eleve6A();
    ASSERT_NE(eleve, 0u);
    // Monday morning, Tuesday afternoon, a lateness on Wednesday, a missed lunch on Thursday and a
    // visit on Friday, none settled
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(0, 0), Place(0, 1), 0));
    const uint32_t lundi = Dernier(UniteAbsences());
    const int32_t midi = PremierePlaceApresMidiGrille();
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(1, midi), Place(1, midi), 0));
    const uint32_t mardi = Dernier(UniteAbsences());
    ASSERT_TRUE(RetardCreer(eleve, Place(2, 0), 0, 0, "", 5));
    const uint32_t retard = Dernier(UniteRetards());
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 1, ::essai_demo::JourSemaineDemo(semaine_, 3)));
    const uint32_t repas = Dernier(UniteAbsencesRepas());
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(eleve, Place(4, 1), Place(4, 1)));
    const uint32_t visite = Dernier(UnitePassagesInfirmerie());
    // and a lateness this week, inside the window a consulting user may see
    TypeDomaineHebdomadaire cetteSemaine{};
    DomaineSemaineDuJour(cetteSemaine);
    ASSERT_FALSE(cetteSemaine.EstVide());
    ASSERT_TRUE(RetardCreer(eleve, ConvertirPlaceSemaineEnPlace(0, TMethodesDomaine::PremiereSemaine(cetteSemaine)), 0, 0, "", 7));
    const uint32_t retardActuel = Dernier(UniteRetards());

    ASSERT_NO_FATAL_FAILURE(ChoisirClasse("6A"));
    ASSERT_NO_FATAL_FAILURE(Choix(0));
    for (auto [genre, source] : {std::pair{kLigneAbsRetAbsence, lundi}, {kLigneAbsRetAbsence, mardi}, {kLigneAbsRetRetard, retard},
                                 {kLigneAbsRetRepas, repas}})
        ASSERT_GT(PositionLigneAbsRet(genre, source), 0u) << int(genre) << " " << source;
    EXPECT_EQ(PositionLigneAbsRet(kLigneAbsRetInfirmerie, visite), 0u) << "choice 0 lists no visit";
    const uint32_t absences = LignesAbsRetCompterGenre(kLigneAbsRetAbsence);
    EXPECT_NE(Titre().find(std::to_string(absences) + " " + TraduireCle(absences > 1 ? "EcnAffListeAbsRetEleveTitreAbsences"
                                                                                       : "EcnAffListeAbsRetEleveTitreAbsence")),
              std::string::npos)
        << Titre();
    EXPECT_EQ(Liste()->FixedRows(), 2) << "the two-row heading";
    EXPECT_EQ(Fiche()->ComboChoixAbsRet->count(), 5) << "boarding absences are not offered";
    EXPECT_TRUE(Liste()->VyxOptions() & AvecMultiSelec);

    // in place: settled and receivable inverted, the lateness's minutes typed, the report card's count
    DoubleCliquer("ColAbsenceEleveRegle", kLigneAbsRetAbsence, lundi);
    EXPECT_EQ(LireEnregistrement<Absence>(lundi)->Regle, 1);
    const uint8_t recevable = LireEnregistrement<Absence>(lundi)->Recevable;
    DoubleCliquer("ColAbsenceEleveRece", kLigneAbsRetAbsence, lundi);
    EXPECT_EQ(LireEnregistrement<Absence>(lundi)->Recevable, recevable ? 0 : 1);
    DoubleCliquer("ColAbsenceEleveRegle", kLigneAbsRetRepas, repas);
    EXPECT_EQ(LireEnregistrement<AbsenceRepas>(repas)->Regle, 1);
    bool ouverte = false;
    ASSERT_NO_FATAL_FAILURE(SaisirDansLaCellule("ColAbsenceEleveHeures", kLigneAbsRetRetard, retard, "12", ouverte));
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(LireEnregistrement<Retard>(retard)->Duree, 12);
    ASSERT_NO_FATAL_FAILURE(SaisirDansLaCellule("ColAbsenceEleveDJBull", kLigneAbsRetAbsence, mardi, "2", ouverte));
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(LireEnregistrement<Absence>(mardi)->DJBulletin, 200);
    // an absence-only column of the meal absence and the hours of an absence open nothing
    const AbsenceRepas repasAvant = *LireEnregistrement<AbsenceRepas>(repas);
    ASSERT_NO_FATAL_FAILURE(SaisirDansLaCellule("ColAbsenceEleveHeures", kLigneAbsRetAbsence, lundi, "7", ouverte));
    EXPECT_FALSE(ouverte);
    DoubleCliquer("ColAbsenceEleveSante", kLigneAbsRetRepas, repas);
    const AbsenceRepas repasApres = *LireEnregistrement<AbsenceRepas>(repas);
    EXPECT_EQ(std::memcmp(&repasAvant, &repasApres, sizeof(AbsenceRepas)), 0);
    test::SauverImage(Fiche()->PanelListeAbsRet, "liste-absret-choix0-administrateur");

    // absences only: both chosen; the choice kept when the display goes to choice 0 and back
    ASSERT_NO_FATAL_FAILURE(Choix(1));
    ASSERT_NO_FATAL_FAILURE(Choisir({{kLigneAbsRetAbsence, lundi}, {kLigneAbsRetAbsence, mardi}}));
    ASSERT_EQ(Fiche()->ListeAbsRet->NombreLignesSelectionnees(), 2);
    ASSERT_NO_FATAL_FAILURE(Choix(0));
    const std::vector<uint32_t> attendues{PositionLigneAbsRet(kLigneAbsRetAbsence, lundi), PositionLigneAbsRet(kLigneAbsRetAbsence, mardi)};
    std::vector<uint32_t> triees = attendues;
    std::sort(triees.begin(), triees.end());
    EXPECT_EQ(Choisies(), triees) << "the choice change keeps the rows";
    EXPECT_EQ(Fiche()->TitreSelectionListeAbsenceEleves->Caption(), "2");
    ASSERT_NO_FATAL_FAILURE(Choix(1));
    ASSERT_EQ(Fiche()->ListeAbsRet->NombreLignesSelectionnees(), 2);

    // settle the two: declined first, then accepted; one question each time
    {
        Reponses non(vcl::mrNo);
        ASSERT_TRUE(CliquerCommande("CmdNePasReglerLesAbsOuRetardsSelectionnes"));
        EXPECT_EQ(non.questions.size(), 1u);
    }
    EXPECT_EQ(LireEnregistrement<Absence>(lundi)->Regle, 1) << "declined: nothing changed";
    {
        Reponses oui(vcl::mrYes);
        ASSERT_TRUE(CliquerCommande("CmdReglerLesAbsRetDesSuivisSelectionnes"));
        EXPECT_EQ(oui.questions.size(), 1u);
    }
    EXPECT_EQ(LireEnregistrement<Absence>(lundi)->Regle, 1);
    EXPECT_EQ(LireEnregistrement<Absence>(mardi)->Regle, 1);
    EXPECT_EQ(Fiche()->ListeAbsRet->NombreLignesSelectionnees(), 2) << "the rows stay chosen after the rebuild";

    // a reason for both: the chooser closed first, then a reason that keeps the report card's count
    uint32_t motif = 0;
    for (uint32_t n : MotifsAbsenceNumeros())
        if (const auto m = LireEnregistrement<MotifAbsence>(n); m && !m->Dispense && !motif) motif = n;
    ASSERT_NE(motif, 0u);
    int ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) { RepondreMotif(d, 0, ouvertures); });
        ASSERT_TRUE(CliquerCommande("CmdModifierMotifAbsRetSelectionnes"));
    }
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(LireEnregistrement<Absence>(lundi)->Motif, 0u) << "no choice, no change";
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) { RepondreMotif(d, motif, ouvertures); });
        ASSERT_TRUE(CliquerCommande("CmdModifierMotifAbsRetSelectionnes"));
    }
    EXPECT_EQ(ouvertures, 2);
    EXPECT_EQ(LireEnregistrement<Absence>(lundi)->Motif, motif);
    EXPECT_EQ(LireEnregistrement<Absence>(mardi)->Motif, motif);

    // the visit's comment through the memo window
    ASSERT_NO_FATAL_FAILURE(Choix(4));
    {
        int memos = 0;
        test::Repondeur<TFicheSaisirMemoCorrecteur> r([&](TFicheSaisirMemoCorrecteur* m) {
            ++memos;
            m->MemoTexte->setFocus();
            QTest::keyClicks(m->MemoTexte, "Revenu en classe");
            QTest::mouseClick(m->BtnValider, Qt::LeftButton);
        });
        DoubleCliquer("ColAbsenceEleveCommentaire", kLigneAbsRetInfirmerie, visite);
        EXPECT_EQ(memos, 1);
    }
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(visite)->Commentaire.Texte(), "Revenu en classe");

    // lateness alone: its picture
    ASSERT_NO_FATAL_FAILURE(Choix(2));
    EXPECT_EQ(Liste()->FixedRows(), 1);
    test::SauverImage(Fiche()->PanelListeAbsRet, "liste-absret-choix2-administrateur");

    // both absences deleted together: declined, then accepted
    ASSERT_NO_FATAL_FAILURE(Choix(1));
    ASSERT_NO_FATAL_FAILURE(Choisir({{kLigneAbsRetAbsence, lundi}, {kLigneAbsRetAbsence, mardi}}));
    {
        Reponses non(vcl::mrNo);
        ASSERT_TRUE(CliquerCommande("CmdSupprimerSelection"));
        ASSERT_EQ(non.questions.size(), 1u);
        EXPECT_NE(non.questions[0].find("2"), std::string::npos) << non.questions[0];
    }
    EXPECT_TRUE(LireEnregistrement<Absence>(lundi));
    EXPECT_TRUE(LireEnregistrement<Absence>(mardi));
    {
        Reponses oui(vcl::mrYes);
        QTest::keyClick(Liste()->Controle(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(oui.questions.size(), 1u) << "the Delete key: one question for the rows chosen";
    }
    EXPECT_FALSE(LireEnregistrement<Absence>(lundi));
    EXPECT_FALSE(LireEnregistrement<Absence>(mardi)) << "every chosen row, not only the first";
    EXPECT_EQ(Fiche()->ListeAbsRet->NombreLignesSelectionnees(), 0);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);

    // a consulting user on the base opened again
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_FALSE(LireEnregistrement<Absence>(lundi));
    EXPECT_FALSE(LireEnregistrement<Absence>(mardi));
    ASSERT_TRUE(LireEnregistrement<Retard>(retard));
    EXPECT_EQ(LireEnregistrement<Retard>(retard)->Duree, 12);
    EXPECT_EQ(LireEnregistrement<AbsenceRepas>(repas)->Regle, 1);
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(visite)->Commentaire.Texte(), "Revenu en classe");
    ASSERT_NO_FATAL_FAILURE(OuvrirListe());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse("6A"));
    ASSERT_NO_FATAL_FAILURE(Choix(0));
    EXPECT_EQ(Liste()->VyxOptions() & (AvecMultiSelec | AvecSuppression | AvecModification), 0);
    EXPECT_EQ(PositionLigneAbsRet(kLigneAbsRetRetard, retard), 0u) << "September is outside his window";
    ASSERT_GT(PositionLigneAbsRet(kLigneAbsRetRetard, retardActuel), 0u);
    const Retard avant = *LireEnregistrement<Retard>(retardActuel);
    ASSERT_NO_FATAL_FAILURE(EssayerSurRetardLectureSeule(retardActuel));
    EXPECT_FALSE(CliquerCommande("CmdReglerLesAbsRetDesSuivisSelectionnes"));
    ASSERT_TRUE(LireEnregistrement<Retard>(retardActuel));
    EXPECT_EQ(LireEnregistrement<Retard>(retardActuel)->Regle, avant.Regle);
    test::SauverImage(Fiche()->PanelListeAbsRet, "liste-absret-choix0-consultation");
}

// A report-card count typed on a list sorted by date: the rows keep their order and the edited row
// stays the one chosen, so that Delete then takes that row and no other.
TEST_F(FicheListeAbsRetDemo, CompteBulletinGardeLeTriEtLaLigneChoisie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirListe());
    const auto [premier, classe] = Eleve6A();
    ASSERT_NE(premier, 0u);
    uint32_t second = 0;
    {
        std::vector<uint32_t> eleves;
        TPositionSauvee g(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ClasseParcourirEleves(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                return false;
            },
            &eleves, false, VieScolaire.DateDebut, VieScolaire.DateFin);
        ASSERT_GE(eleves.size(), 2u);
        second = eleves[1];
    }
    // the first pupil on Friday, the second on Monday: by date the second comes first
    ASSERT_TRUE(AbsenceCreer(premier, 0, Place(4, 0), Place(4, 0), 0));
    const uint32_t vendredi = Dernier(UniteAbsences());
    const uint32_t identVendredi = LireEnregistrement<Absence>(vendredi)->Ident;
    ASSERT_TRUE(AbsenceCreer(second, 0, Place(0, 0), Place(0, 0), 0));
    const uint32_t lundi = Dernier(UniteAbsences());
    const uint32_t identLundi = LireEnregistrement<Absence>(lundi)->Ident;
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse("6A"));
    ASSERT_NO_FATAL_FAILURE(Choix(1));
    // both cursors dragged onto a column's title: date first, then name
    TVyxSortedStringList* liste = Fiche()->ListeAbsRet;
    const auto trierSur = [&](int curseur, const char* colonne) {
        TCurseurTri* c = liste->Curseur(curseur);
        ASSERT_NE(c, nullptr);
        const int x = liste->LireAbscisseColonneNommee(colonne) + 10;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(liste->LireColonneTri(curseur), colonne);
    };
    ASSERT_NO_FATAL_FAILURE(trierSur(2, "ColAbsenceEleveNomEleve"));
    ASSERT_NO_FATAL_FAILURE(trierSur(1, "ColAbsenceEleveDateAbsence"));
    ASSERT_LT(PositionLigneAbsRet(kLigneAbsRetAbsence, lundi), PositionLigneAbsRet(kLigneAbsRetAbsence, vendredi));
    bool ouverte = false;
    ASSERT_NO_FATAL_FAILURE(SaisirDansLaCellule("ColAbsenceEleveDJBull", kLigneAbsRetAbsence, vendredi, "1", ouverte));
    ASSERT_TRUE(ouverte);
    EXPECT_EQ(LireEnregistrement<Absence>(vendredi)->DJBulletin, 100);
    EXPECT_LT(PositionLigneAbsRet(kLigneAbsRetAbsence, lundi), PositionLigneAbsRet(kLigneAbsRetAbsence, vendredi)) << "still by date";
    EXPECT_EQ(Choisies(), std::vector<uint32_t>{PositionLigneAbsRet(kLigneAbsRetAbsence, vendredi)});
    {
        Reponses oui(vcl::mrYes);
        QTest::keyClick(Liste()->Controle(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(oui.questions.size(), 1u);
    }
    EXPECT_FALSE(LireEnregistrement<Absence>(vendredi)) << "the edited row deleted";
    EXPECT_TRUE(LireEnregistrement<Absence>(lundi)) << "the other row kept";
    // the base opened again, where the records are known by their idents
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    std::vector<uint32_t> idents;
    {
        TTableStockage* t = UniteAbsences().Table();
        TPositionSauvee g(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if (const auto a = LireEnregistrement<Absence>(StockageNumeroRecordCourant(t))) idents.push_back(a->Ident);
    }
    EXPECT_NE(std::find(idents.begin(), idents.end(), identLundi), idents.end());
    EXPECT_EQ(std::find(idents.begin(), idents.end(), identVendredi), idents.end());
}

// A class set left empty (a base where no class is extracted leaves it so): no row, every count 0
// with its singular word.
TEST_F(FicheListeAbsRetDemo, SansClasseListeVideEtComptesNuls) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirListe());
    ASSERT_NO_FATAL_FAILURE(Choix(0));
    SelectionRessources[kVueRessourceClasses].Vider();
    ListeAbsRetActualiser();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(LignesAbsRetNombre(), 0u);
    EXPECT_EQ(Liste()->RowCount(), Liste()->FixedRows());
    const std::string attendu = "  " + TraduireCle("EcnAffListeAbsRetEleveTitreAbsEtRet") + "   (0 " +
                                TraduireCle("EcnAffListeAbsRetEleveTitreAbsence") + ", 0 " + TraduireCle("EcnAffListeAbsRetEleveTitreRetard") +
                                ", 0 " + TraduireCle("EcnAffListeAbsRetEleveTitreAbsenceRepas") + ")";
    EXPECT_EQ(Titre(), attendu);
    EXPECT_FALSE(ListeAbsRetAUneSelection());
}

// A teacher connected through the teacher's entry sees the list of his pupils read-only.
TEST_F(FicheListeAbsRetDemo, EnseignantLectureSeule) {
    // today a school day of the week listed: the weeks a teacher may look at follow today, and the real
    // date may fall in a holiday
    ::essai::GardeCrochet<double (*)()> aujourdhui{AujourdhuiPeriodes};
    AujourdhuiPeriodes = [] {
        static double premier = 0, trouve = 0;
        const double jour = ::essai_demo::JourDeSemaineDeClasseDemo(3, 2, premier, trouve);
        return jour > 0 ? jour + 0.4 : double(Maintenant());
    };
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kProfesseur = 2;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
    // his profile lets him enter his absences and see every week
    ASSERT_TRUE(::essai::CocherDroitsProfil("Profil 2", {{16, true}, {28, true}}));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    semaine_ = ::essai_demo::SemaineDeClasseDemo(3);
    DefinirPeriodeVieScolaireSemaines(semaine_, semaine_);
    // a lateness of the first pupil of every class, so that some are his pupils'
    for (uint32_t eleve : PremiersElevesDesClasses()) ASSERT_TRUE(RetardCreer(eleve, Place(2, 0), 0, 0, "", 5));
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseur));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseur, ""));
    ASSERT_EQ(ProfesseurConnecte, kProfesseur);
    ASSERT_NO_FATAL_FAILURE(OuvrirListe());
    ASSERT_NO_FATAL_FAILURE(Choix(2));
    EXPECT_EQ(Liste()->VyxOptions() & (AvecMultiSelec | AvecSuppression | AvecModification), 0);
    const std::optional<LigneListeAbsRet> premiere = LigneAbsRetALaPosition(1);
    ASSERT_TRUE(premiere) << "his pupils' lateness listed";
    const uint32_t retard = premiere->Source;
    const Retard avant = *LireEnregistrement<Retard>(retard);
    ASSERT_NO_FATAL_FAILURE(EssayerSurRetardLectureSeule(retard));
    ASSERT_TRUE(LireEnregistrement<Retard>(retard));
    EXPECT_EQ(LireEnregistrement<Retard>(retard)->Regle, avant.Regle);
    EXPECT_EQ(LireEnregistrement<Retard>(retard)->Duree, avant.Duree);
    test::SauverImage(Fiche()->PanelListeAbsRet, "liste-absret-choix2-enseignant");
}

} // namespace
} // namespace tvl
