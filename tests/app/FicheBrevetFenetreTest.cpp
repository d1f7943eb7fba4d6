// The national-exam sheet in the real main window, on the results tab's national-exam page: the
// supervisor picks the final-year class and a pupil with the mouse, types an appraisal into its cell,
// ticks the B2I and the opinion, chooses the rounding to the point, and finds all of it again once
// the base is saved, closed and opened again; the head teacher of the class, another teacher and the
// consultation user find the sheet and what they may change. Pictures name the user whose window
// they show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../marks/ConnexionNotes.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreEssai.h"
#include "ScenarioEssai.h"
#include "UtilisateursEssai.h"
#include "app/FenetrePrincipale.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "recordstore/Stockage.h"
#include "results/brevet/EcnAffFicheBrevet2008.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"
#include "results/core/FicheResultats.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

constexpr TNote NoteFicheBrevet(uint32_t unites) { return TNote(unites * 256); }

class FicheBrevetFenetre : public essai_coquille::FenetreEssai {
public:
    ::essai::ConnexionNotes connexion_;
    QTemporaryDir dossier;
    std::string chemin;
    std::vector<uint32_t> eleves;
    uint32_t principal = 0, autreProfesseur = 0, classe3A = 0, metaFrancais = 0, examen = 0;
    std::vector<std::string> messages;

    // the assistant's switch is the session's, not the base's: a test that turns it off as the user
    // does gives the next one the session as it found it
    const bool assistantActif_ = AdministrationEcrans.AssistantAppreciationActif();
    void TearDown() override {
        AdministrationEcrans.ActiverAssistantAppreciation(assistantActif_);
        essai_coquille::FenetreEssai::TearDown();
    }

    void SetUp() override {
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        OuvrirFenetre(1280, 800);
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        chemin = dossier.filePath("College.TVL").toStdString();
        ASSERT_NO_FATAL_FAILURE(NouvelleBase(chemin));
        ASSERT_NO_FATAL_FAILURE(ConstruireTroisieme());
        ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
        EnregistrerBase(0);
        TournerJusquAOisivete();
    }
    // A class of "3EME" whose head teacher is DURAND, who teaches its French; two pupils of an exam
    // of French, maths (coefficient 2) and history given for information.
    void ConstruireTroisieme() {
        if (!NiveauTrouverParLibelle("3EME")) {
            ASSERT_TRUE(NiveauxCreer("3EME", true));
        }
        ASSERT_TRUE(NiveauTrouverParLibelle("3EME"));
        const uint32_t troisieme = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(CreerClasse("3A"));
        classe3A = NumeroCourant(UniteClasses());
        ModifierNiveauClasse(troisieme);
        ASSERT_TRUE(CreerExamenScolaire("ESSAI", "essai", "essai de la fiche", ""));
        examen = NumeroCourant(UniteExamensScolaires());
        ASSERT_TRUE(ModifierExamenScolaireClasse(examen));
        for (auto [nom, numero] : {std::pair{"DURAND", &principal}, std::pair{"MARTIN", &autreProfesseur}}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Luc"));
            *numero = NumeroCourant(UniteProfesseurs());
            ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(*numero));
        }
        struct Rel {
            const char* Nom;
            const char* Code;
            uint32_t Coefficient;
            bool HorsTotal;
        };
        uint32_t ordre = 0;
        for (const Rel& r : {Rel{"FRANCAIS", "101", 1, false}, Rel{"MATHEMATIQUES", "102", 2, false}, Rel{"HISTOIRE", "121", 1, true}}) {
            ASSERT_TRUE(MetaMatieresCreer(r.Nom, r.Nom, 1));
            const uint32_t meta = NumeroCourant(UniteMetaMatieres());
            if (ordre == 0) metaFrancais = meta;
            ASSERT_TRUE(CreerRelationExamenMetaMatiere(meta, examen, ++ordre, r.Code, NoteFicheBrevet(r.Coefficient), r.HorsTotal, false));
            ASSERT_TRUE(CreerMatiere(std::string(r.Nom).substr(0, 8), r.Code, meta, 0, false));
            Service s;
            ServicesInitialiserEnregistrement(s);
            s.Matiere = NumeroCourant(UniteMatieres());
            s.Classe = classe3A;
            s.Professeur = ordre == 1 ? principal : autreProfesseur;
            ASSERT_TRUE(ServicesCreer(s, nullptr, true));
        }
        {
            TPositionSauvee position(UniteClasses().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe3A));
            ASSERT_TRUE(ModifierProfPrincipalClasse(principal));
        }
        const double debut = PremiereDateAnneeRelations();
        for (const char* nom : {"ARNAUD", "BLANC"}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            e.Prenom.Affecter("Eva");
            e.ExamenScolaire = examen;
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(NumeroCourant(UniteEleves()));
            ASSERT_TRUE(CreerRelationClasseEleve(classe3A, eleves.back(), debut, debut + 364));
        }
    }
    void Reouvrir(::essai::CompteEssai compte) {
        if (BaseChargee()) FermerBase();
        TournerJusquAOisivete();
        ASSERT_TRUE(connexion_.Connecter(compte));
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
    }
    void ReouvrirProfesseur(uint32_t professeur) {
        ASSERT_NO_FATAL_FAILURE(Reouvrir(::essai::kSuperviseur));
        ASSERT_TRUE(connexion_.ConnecterProfesseur(professeur));
        TournerJusquAOisivete();
    }
    // The national-exam page, the class 3A clicked in its classes list, then the pupil of that rank
    // in the pupils panel.
    void OuvrirFiche(int rangEleve) {
        SelectionnerOnglet(kOngletResultats, kPageResultatsFicheBrevet, true);
        TournerJusquAOisivete();
        ASSERT_EQ(PageResultatsCourante, kPageResultatsFicheBrevet + 1);
        // the page's first button: it reopens on the screen shown last
        TFicheAffichageSaisieFicheBrevet* page = FicheAffichageSaisieFicheBrevet();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->BtnAffFicheBrevet->isVisible());
        QTest::mouseClick(page->BtnAffFicheBrevet, Qt::LeftButton);
        TournerJusquAOisivete();
        ASSERT_NE(FicheAffichageFicheBrevet2008, nullptr);
        ASSERT_NE(FicheListeClasses(), nullptr);
        QListWidget* classes = FicheListeClasses()->Liste;
        const std::vector<uint32_t> lignes = FicheListeClasses()->Lignes;
        int rang = -1;
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i] == classe3A) rang = int(i);
        ASSERT_GE(rang, 0);
        QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->visualItemRect(classes->item(rang)).center());
        TournerJusquAOisivete();
        ASSERT_EQ(SelectionRessources[kVueRessourceClasses].OrdreSelection(), std::vector<uint32_t>{classe3A});
        ASSERT_NE(FicheListeElevesSelection, nullptr);
        TVyxStringList* l = FicheListeElevesSelection->ListeElevesSelection->Liste;
        ASSERT_GT(l->RowCount(), l->FixedRows() + rangEleve);
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() + rangEleve, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
        TournerJusquAOisivete();
    }
    static TFicheAffichageFicheBrevet2008* F() { return FicheAffichageFicheBrevet2008; }
    static const TypeFicheBrevet& ContexteFicheBrevetCourant() { return *FicheBrevetCourante; }
    std::string Appreciation(uint32_t eleve, uint32_t meta) {
        std::string texte;
        SurEnregistrement(UniteEleves(), eleve, [&] {
            TPositionSauvee position(UniteAppreciationsAnnuelles().Table());
            if (AppreciationAnnuelleTrouver(meta, NiveauDeQuatriemeOuTroisieme(1))) texte = AppreciationAnnuelleCourante().Texte.Texte();
        });
        return texte;
    }
    uint8_t B2I(uint32_t eleve) {
        uint8_t v = 0;
        SurEnregistrement(UniteEleves(), eleve, [&] { v = LireEvaluationB2IEleveCourant(); });
        return v;
    }
    uint8_t Avis(uint32_t eleve) {
        uint8_t v = 0;
        SurEnregistrement(UniteEleves(), eleve, [&] { v = LireAvisBrevetEleveCourant(); });
        return v;
    }
};

// The supervisor's sheet: the title names the pupil, French and maths counted and history for
// information; an appraisal typed in French's cell, the B2I acquired, the favourable opinion and
// the rounding to the point, kept by the base saved and opened again.
TEST_F(FicheBrevetFenetre, LeSuperviseurRemplitLaFicheEtLaRetrouve) {
    ASSERT_NO_FATAL_FAILURE(Reouvrir(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche(0));
    ASSERT_NE(F(), nullptr);
    EXPECT_TRUE(F()->PanelFenetreFicheBrevet->isVisible());
    EXPECT_NE(F()->LabelTitreFicheBrevet->Caption().find("ARNAUD"), std::string::npos) << F()->LabelTitreFicheBrevet->Caption();
    EXPECT_EQ(F()->ListeBrevet1->RowCount(), 1 + 2);
    EXPECT_TRUE(F()->ListeBrevet2->isVisible()) << "history for information";
    EXPECT_EQ(F()->PanelNoteGlobale->Caption(), "0/60");
    EXPECT_TRUE(F()->GroupBoxParametresBrevet->isVisible());
    EXPECT_TRUE(F()->PanelPublication->isVisible()) << "the boxes of the web publication";
    test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-superviseur");

    // the appraisal of French: its cell double-clicked; the appraisal assistant, on for him, told
    // not to come again and to let him type; the text typed in the cell, Enter; the entry goes on
    // to the maths row's, in the rich editor now, left with Escape
    TVyxStringList* l = F()->ListeBrevet1;
    vcl::TRect r;
    l->RectangleCellule(3, 1, r);
    bool ouverte = false, assistant = false;
    test::Repondeur<TFicheAppreciation> sansAssistant([&assistant](TFicheAppreciation* a) {
        assistant = true;
        if (a->CBAffichageAssistant->isVisible() && !a->CBAffichageAssistant->isChecked())
            QTest::mouseClick(a->CBAffichageAssistant, Qt::LeftButton, {},
                              QPoint(7, a->CBAffichageAssistant->height() / 2));
        QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton);
    });
    essai::Scenario scenario(
        {{[] { return TesterChampSaisieActif() && (ChampSaisieTexteRiche || ChampSaisieTexte); },
          [&ouverte] {
              ouverte = true;
              QWidget* champ = ChampSaisieTexteRiche ? static_cast<QWidget*>(ChampSaisieTexteRiche.data())
                                                     : static_cast<QWidget*>(ChampSaisieTexte.data());
              champ->setFocus();
              QTest::keyClicks(champ, "Bon trimestre");
              test::SauverImage(FicheAffichageFicheBrevet2008->PanelAffichageFicheBrevet,
                                "fiche-brevet-superviseur-saisie");
              QTest::keyClick(champ, Qt::Key_Return);
          }},
         {[] { return TesterChampSaisieActif() && ChampSaisieTexteRiche; },
          [] { QTest::keyClick(ChampSaisieTexteRiche.data(), Qt::Key_Escape); }}});
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scenario.Joue() && !TesterChampSaisieActif(); }, 3000));
    TournerJusquAOisivete();
    ASSERT_TRUE(ouverte) << "an editor over the cell";
    EXPECT_EQ(assistant, AdministrationEcrans.AutoriseAssistantAppreciation())
        << "the assistant comes first when it is on";
    EXPECT_FALSE(AdministrationEcrans.EstAssistantAppreciationActif());
    EXPECT_EQ(Appreciation(eleves[0], metaFrancais), "Bon trimestre");

    // each box clicked on its square
    const auto cocher = [](QWidget* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(7, c->height() / 2)); };
    cocher(F()->CasesB2I[0]);
    cocher(F()->CasesAvis[0]);
    QTest::mouseClick(F()->RBPointSuperieur, Qt::LeftButton);
    TournerJusquAOisivete();
    EXPECT_EQ(B2I(eleves[0]), 1);
    EXPECT_EQ(Avis(eleves[0]), 1);
    EXPECT_EQ(GenreArrondiPointsExamen(), 2);
    EXPECT_EQ(B2I(eleves[1]), 0) << "the other pupil untouched";
    test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-superviseur-remplie");

    EnregistrerBase(0);
    TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(Reouvrir(::essai::kSuperviseur));
    EXPECT_EQ(Appreciation(eleves[0], metaFrancais), "Bon trimestre");
    EXPECT_EQ(B2I(eleves[0]), 1);
    EXPECT_EQ(Avis(eleves[0]), 1);
    EXPECT_EQ(GenreArrondiPointsExamen(), 2) << "the rounding to the point kept";
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche(0));
    EXPECT_TRUE(F()->RBPointSuperieur->isChecked());
    EXPECT_EQ(F()->CasesB2I[0]->checkState(), Qt::Checked);
}

// The teachers, logged in by the teacher's entry: the head teacher of 3A writes the appraisal of the
// French he teaches and no other, and has not the parameters; MARTIN, who heads no final-year class,
// finds the page on its appraisals, the sheet's button hidden: the sheet is the office's and the
// final-year head teachers'.
TEST_F(FicheBrevetFenetre, ChaqueProfesseurEcritSaMatiere) {
    ASSERT_NO_FATAL_FAILURE(ReouvrirProfesseur(principal));
    ASSERT_TRUE(PageResultatsVisible(kPageResultatsFicheBrevet));
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche(0));
    ASSERT_NE(F(), nullptr);
    ASSERT_TRUE(F()->PanelFenetreFicheBrevet->isVisible()) << F()->LabelTitreFicheBrevet->Caption();
    ASSERT_EQ(ContexteFicheBrevetCourant().Lignes.size(), 3u);
    EXPECT_EQ(ContexteFicheBrevetCourant().NiveauModifiable, 2);
    EXPECT_EQ(ContexteFicheBrevetCourant().Lignes[0].Modifiable, 2) << "his French";
    EXPECT_EQ(ContexteFicheBrevetCourant().Lignes[1].Modifiable, 0) << "the maths he does not teach";
    EXPECT_FALSE(F()->GroupBoxParametresBrevet->isVisible());
    test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-professeur-principal");

    ASSERT_NO_FATAL_FAILURE(ReouvrirProfesseur(autreProfesseur));
    ASSERT_TRUE(PageResultatsVisible(kPageResultatsFicheBrevet));
    SelectionnerOnglet(kOngletResultats, kPageResultatsFicheBrevet, true);
    TournerJusquAOisivete();
    TFicheAffichageSaisieFicheBrevet* page = FicheAffichageSaisieFicheBrevet();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->BtnAffFicheBrevet->isVisible());
    EXPECT_FALSE(page->BtnAffRecap->isVisible());
    EXPECT_TRUE(page->BtnAffListe->isVisible());
    EXPECT_EQ(EcranFicheBrevetCourant(), kEcranFicheBrevetAppreciations);
    test::SauverImage(EcranPrincipal(), "fiche-brevet-autre-professeur");
}

// The consultation user sees the sheet and may change nothing of it.
TEST_F(FicheBrevetFenetre, LaConsultationNeChangeRien) {
    ASSERT_NO_FATAL_FAILURE(Reouvrir(::essai::kConsultation));
    SelectionnerOnglet(kOngletResultats, kPageResultatsFicheBrevet, true);
    TournerJusquAOisivete();
    if (PageResultatsCourante != kPageResultatsFicheBrevet + 1) {
        EXPECT_FALSE(PageResultatsVisible(kPageResultatsFicheBrevet)) << "no sheet for consultation";
        return;
    }
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche(0));
    EXPECT_FALSE(F()->CasesB2I[0]->isEnabled());
    EXPECT_FALSE(F()->GroupBoxParametresBrevet->isEnabled());
    test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-consultation");
}

} // namespace
} // namespace tvl
