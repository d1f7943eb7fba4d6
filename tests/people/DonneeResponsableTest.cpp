// L'écran des données des responsables dans l'onglet des données, comme un utilisateur s'en sert : la
// liste des responsables à gauche, les élèves des responsables cliqués à droite (une ligne par
// élève, même atteint par deux responsables ou homonyme né le même jour), un double clic sur un
// élève qui ouvre sa fiche dans la page Élèves ; un professeur connecté voit les élèves sans pouvoir
// les ouvrir ; la vue courante gardée d'un ancrage à l'autre. Les images dans build/test-artifacts.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "app/ProfesseursEssai.h"
#include "GardeCrochet.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/Ressources.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "people/EssaiResponsables.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/guardians/EcnAffDonneeResponsable.h"
#include "people/pupils/guardians/EcnAffListeRespEleve.h"
#include "people/pupils/guardians/EcnAffListeResponsable.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

bool saisieEnCoursDonnee = false;

class DonneeResponsable : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    ::essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
    ::essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    QWidget fenetre;
    QWidget* hote = nullptr;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    TProcAfficherMessage ancien;
    essai::BaseResponsables b;
    // la secrétaire, avec tous les droits, tels que le programme les donne
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return int(vcl::mrOk); };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40215;
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        b = essai::ConstruireBaseResponsables();
        ASSERT_NE(b.AutreFamille, 0u);
        // des colonnes étroites, que la page tienne à côté
        DialoguesEcrans.AppliquerColonnesResponsables = [](TVyxSortedStringList& l) {
            for (int i = 0; i < 24; ++i) l.AfficherColonneNommee(kColonnesResponsables[i], i == 1 || i == 2);
        };
        ancienneDisposition = DispositionFenetrePrincipale;
        disposition.ClasseLargeur = 4;
        DispositionFenetrePrincipale = &disposition;
        // la part de la fenêtre principale : une sous-vue de ressources à la fois, dans l'hôte donné,
        // et l'onglet des données rafraîchi ou redisposé
        CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t a) {
            if (VueRessourceCourante != 0) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
            VueRessourceCourante = vue;
            SelectionRessources.Genre = vue;
            const TVueCoquille& v = RegistreCoquille().VueRessource(vue);
            if (!v.Activer) return;
            v.Activer(h, a);
            v.Actualiser(0);
        };
        CoquilleEcrans.DeselectionnerVueRessource = [] {
            if (VueRessourceCourante != 0) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
            VueRessourceCourante = 0;
            SelectionRessources.Genre = 0;
        };
        CoquilleEcrans.ActualiserVueCourante = [](bool, int32_t a) { RegistreCoquille().VueOnglet(kOngletDonnees).Actualiser(a); };
        CoquilleEcrans.RedimensionnerVueCourante = [] { RegistreCoquille().VueOnglet(kOngletDonnees).Redimensionner(); };
        RegistreCoquille().InitialiserVues();
        new QVBoxLayout(&fenetre);
        fenetre.layout()->setContentsMargins(0, 0, 0, 0);
        hote = new QWidget(&fenetre);
        new QVBoxLayout(hote);
        hote->layout()->setContentsMargins(0, 0, 0, 0);
        fenetre.layout()->addWidget(hote);
        fenetre.resize(760, 460);
    }
    void TearDown() override {
        RegistreCoquille().VueOnglet(kOngletDonnees).Desactiver();
        LibererFichesOuvertes();
        RegistreCoquille().FermerVues();
        OngletCourant = 0;
        FermerBase();
        ReinitialiserFenetreEcrans();
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
    }
    void Ouvrir() {
        OngletCourant = kOngletDonnees;
        RegistreCoquille().VueOnglet(kOngletDonnees).Activer(hote, kPageResponsables);
        fenetre.show();
        QApplication::processEvents();
        RegistreCoquille().VueOnglet(kOngletDonnees).Redimensionner();
        QApplication::processEvents();
    }
    TVyxSortedStringList* ListeResp() { return FicheListeResponsables()->ListeResponsables; }
    // Un clic (avec Ctrl pour ajouter) sur le nom du responsable de la fiche et du rang donnés.
    void Choisir(uint32_t fiche, uint32_t rang, Qt::KeyboardModifiers touches = {}) {
        const auto& l = LignesTriResponsables();
        int row = -1;
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Responsables == fiche && l[i].Rang == rang) row = int(i) + ListeResp()->Liste->FixedRows();
        ASSERT_GE(row, 0);
        vcl::TRect r;
        ListeResp()->RectangleCellule(ListeResp()->LirePositionAfficheeColonne(ListeResp()->LireNumeroColonne("ColResponsableNom")) - 1,
                                      row, r);
        QTest::mouseClick(ListeResp()->Liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    std::vector<std::string> Eleves() {
        std::vector<std::string> n;
        for (const LigneEleveDuResponsable& l : ElevesDuResponsable()) n.push_back(l.Nom + " " + l.Prenom + " (" + l.Classes + ")");
        return n;
    }
    QPoint CentreEleve(int ligne) {
        vcl::TRect r;
        FicheListeRespEleve()->ListeEleves->RectangleCellule(0, ligne - 1, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Un élève de plus, lié à une fiche de responsables.
    uint32_t ElevePour(uint32_t fiche, const char* nom, const char* prenom, uint32_t classe, double naissance) {
        if (!CreerEleve(nom, prenom, classe, naissance)) return 0;
        const uint32_t e = StockageNumeroRecordCourant(UniteEleves().Table());
        return ModifierResponsablesEleve(fiche, false) ? e : 0;
    }
};

TEST_F(DonneeResponsable, LesElevesDesResponsablesCliques) {
    // Paul redouble et a son numéro national
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), b.Paul));
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::NumeroNational, "070123456AB"));
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::Redoublant, 1u));
    Ouvrir();
    ASSERT_EQ(PageDonneesCourante(), kPageResponsables);
    ASSERT_TRUE(DonneeResponsableAncree());
    EXPECT_EQ(VueDonneeResponsableCourante(), kVueListeRespEleve) << "the pupils of the guardians, the first time";
    auto* f = FicheDonneeResponsable();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->PanelBoutonsDonneeResponsable->isVisible()) << "the strip stays hidden while docked";
    ASSERT_NE(FicheListeRespEleve(), nullptr);
    EXPECT_TRUE(FicheListeRespEleve()->ListeEleves->isVisible());
    // aucun responsable choisi : la page est vide
    EXPECT_TRUE(ElevesDuResponsable().empty());
    EXPECT_EQ(FicheListeRespEleve()->PanelTitreListeRespEleve->Caption(), "\xC9l\xE8ves du responsable");

    Choisir(b.Famille, 1);
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"DURAND Marie (6A)", "DURAND Paul (5B)"}));
    EXPECT_EQ(FicheListeRespEleve()->ListeEleves->Liste->RowCount(), 2);
    const LigneEleveDuResponsable& paul = ElevesDuResponsable()[1];
    EXPECT_EQ(paul.Eleve, b.Paul);
    EXPECT_EQ(paul.NumeroNational, "070123456AB");
    EXPECT_EQ(paul.Redoublant, 1);
    EXPECT_EQ(paul.Naissance, 39000);
    EXPECT_EQ(ElevesDuResponsable()[0].Redoublant, 0);
    // les deux responsables d'une même famille : son élève une seule fois
    Choisir(b.AutreFamille, 1);
    Choisir(b.AutreFamille, 2, Qt::ControlModifier);
    ASSERT_EQ(SelectionRessources[kVueRessourceResponsables].Nombre(), 2u);
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"BERNARD Luc (5B)"}));
    // une autre élève, d'une autre famille, de même nom, de même prénom d'usage et née le même jour,
    // partage la ligne de Marie
    ASSERT_NE(ElevePour(b.AutreFamille, "DURAND", "Marie Anne", b.Classe5B, 39000), 0u);
    Choisir(b.Famille, 1, Qt::ControlModifier);
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"BERNARD Luc (5B)", "DURAND Marie (6A)", "DURAND Paul (5B)"}));
    EXPECT_EQ(FicheListeRespEleve()->ListeEleves->Liste->RowCount(), 3);
    // la page tient sa largeur à droite de la liste
    EXPECT_EQ(FicheListeRespEleve()->PanelListeRespEleve->width(), 200);
    EXPECT_LE(FicheListeResponsables()->PanelFenetreResponsables->mapTo(&fenetre, QPoint(0, 0)).x() +
                  FicheListeResponsables()->PanelFenetreResponsables->width(),
              FicheListeRespEleve()->PanelListeRespEleve->mapTo(&fenetre, QPoint(0, 0)).x());
    test::SauverImage(&fenetre, "DonneeResponsable-ElevesDesResponsables");

    // un autre choix refait la page
    Choisir(b.AutreFamille, 2);
    EXPECT_EQ(Eleves().size(), 2u) << "Luc and the second Marie";
    // un élève de plus dans la famille : un rafraîchissement sans reconstruction garde les lignes,
    // avec reconstruction il arrive
    ASSERT_NE(ElevePour(b.AutreFamille, "ARNAUD", "Zoe", b.Classe6A, 39500), 0u);
    RegistreCoquille().VueOnglet(kOngletDonnees).Actualiser(0);
    EXPECT_EQ(Eleves().size(), 2u);
    RegistreCoquille().VueOnglet(kOngletDonnees).Actualiser(1);
    ASSERT_EQ(Eleves().size(), 3u);
    EXPECT_EQ(Eleves().front(), "ARNAUD Zoe (6A)");
    EXPECT_EQ(FicheListeRespEleve()->ListeEleves->Liste->RowCount(), 3);
}

// Une classe choisie dans la base fermée ne filtre pas la liste des responsables de la base ouverte
// ensuite : les numéros des classes s'y retrouvent, pour d'autres classes.
TEST_F(DonneeResponsable, UneAutreBaseMontreToutesLesFamilles) {
    const auto familles = [] {
        std::vector<uint32_t> v;
        for (const LigneTriResponsable& l : LignesTriResponsables())
            if (std::find(v.begin(), v.end(), l.Responsables) == v.end()) v.push_back(l.Responsables);
        std::sort(v.begin(), v.end());
        return v;
    };
    const std::vector<uint32_t> toutes = [&] {
        std::vector<uint32_t> v{b.Famille, b.AutreFamille};
        std::sort(v.begin(), v.end());
        return v;
    }();
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{b.Classe6A});
    Ouvrir();
    ASSERT_EQ(familles(), std::vector<uint32_t>{b.Famille}) << "the class chosen filters the list";
    // la base fermée comme la fenêtre la ferme, puis une autre, faite de même, ouverte
    RegistreCoquille().VueOnglet(kOngletDonnees).Desactiver();
    LibererFichesOuvertes();
    RegistreCoquille().FermerVues();
    OngletCourant = 0;
    FermerBase();
    CreerBaseVide();
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    const essai::BaseResponsables autre = essai::ConstruireBaseResponsables();
    ASSERT_EQ(autre.Classe6A, b.Classe6A) << "the same class number, in another base";
    RegistreCoquille().InitialiserVues();
    Ouvrir();
    EXPECT_EQ(familles(), toutes);
    EXPECT_EQ(FicheListeResponsables()->ComboBoxClasses->currentIndex(), 0) << "every class";
}

TEST_F(DonneeResponsable, UnDoubleClicOuvreLaFicheDeLEleve) {
    Ouvrir();
    Choisir(b.Famille, 1);
    ASSERT_EQ(ElevesDuResponsable().size(), 2u);
    auto* client = FicheListeRespEleve()->ListeEleves->Liste->Client();
    // la souris sur un élève montre le curseur du double clic, ailleurs le curseur ordinaire
    QTest::mouseMove(client, CentreEleve(2));
    QApplication::processEvents();
    EXPECT_EQ(FicheListeRespEleve()->ListeEleves->Liste->Cursor(), vcl::TCursor(crDoubleClic));
    QTest::mouseMove(client, QPoint(20, client->height() - 5));
    QApplication::processEvents();
    EXPECT_EQ(FicheListeRespEleve()->ListeEleves->Liste->Cursor(), vcl::crDefault);

    QTest::mouseDClick(client, Qt::LeftButton, {}, CentreEleve(2)); // Paul
    QApplication::processEvents();
    EXPECT_EQ(PageDonneesCourante(), kPageEleves);
    EXPECT_EQ(FicheDonnees()->OngletDonnees->currentIndex(), kPageEleves);
    EXPECT_FALSE(DonneeResponsableAncree());
    EXPECT_EQ(FicheListeRespEleve(), nullptr);
    EXPECT_EQ(VueRessourceCourante, kVueRessourceEleves);
    const TSelectionRessource& eleves = SelectionRessources[kVueRessourceEleves];
    ASSERT_EQ(eleves.Nombre(), 1u);
    EXPECT_EQ(eleves.Premier(), b.Paul);
    ASSERT_TRUE(DonneeEleveAncree());
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueFiches);
    test::SauverImage(&fenetre, "DonneeResponsable-FicheOuverte");

    // le retour à la page des responsables retrouve la page des élèves
    FicheDonnees()->OngletDonnees->setCurrentIndex(kPageResponsables);
    QApplication::processEvents();
    ASSERT_TRUE(DonneeResponsableAncree());
    EXPECT_EQ(VueDonneeResponsableCourante(), kVueListeRespEleve);
    ASSERT_NE(FicheListeRespEleve(), nullptr);
}

TEST_F(DonneeResponsable, UnProfesseurConnecteVoitLesElevesSansLesOuvrir) {
    // un professeur dont le profil lui laisse voir les fiches des élèves (sa sixième place du mode
    // professeur)
    ASSERT_TRUE(CreerProfesseur("DURAND", "Lucien"));
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(StockageNumeroRecordCourant(UniteProfesseurs().Table()), "Fiches", {5}));
    ASSERT_TRUE(connexion.ConnecterProfesseur("DURAND", ::essai::kSuperviseur.MotDePasse));
    Ouvrir();
    ASSERT_EQ(PageDonneesCourante(), kPageResponsables);
    EXPECT_FALSE(FicheDonnees()->PageVisible(kPageEleves));
    Choisir(b.Famille, 1);
    ASSERT_EQ(ElevesDuResponsable().size(), 2u);
    auto* client = FicheListeRespEleve()->ListeEleves->Liste->Client();
    QTest::mouseMove(client, CentreEleve(1));
    QApplication::processEvents();
    EXPECT_EQ(FicheListeRespEleve()->ListeEleves->Liste->Cursor(), vcl::crDefault);
    QTest::mouseDClick(client, Qt::LeftButton, {}, CentreEleve(1));
    QApplication::processEvents();
    EXPECT_EQ(PageDonneesCourante(), kPageResponsables);
    EXPECT_TRUE(DonneeResponsableAncree());
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 0u);
    // le chemin direct non plus
    OuvrirEleveDuResponsable(1);
    EXPECT_EQ(PageDonneesCourante(), kPageResponsables);
    test::SauverImage(&fenetre, "DonneeResponsable-ProfesseurConnecte");
}

TEST_F(DonneeResponsable, VuesEtAncrages) {
    Ouvrir();
    auto* f = FicheDonneeResponsable();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->BtnAfficherListeResponsables->Visible());
    EXPECT_FALSE(f->BtnAfficherListeRespStatistique->Visible());
    EXPECT_TRUE(f->BtnAfficherListeRespEleve->Down());
    EXPECT_EQ(CouleurVueDonneeResponsable(kVueAucuneResponsable), uint32_t(vcl::clBtnFace));
    EXPECT_EQ(CouleurVueDonneeResponsable(kVueListeRespEleve), RegistreCoquille().CouleurOnglet(kOngletDonnees));
    // un second ancrage ne fait rien
    AttacherDonneeResponsable(FicheDonnees()->HotesDonnees[kPageResponsables]);
    EXPECT_EQ(FicheDonneeResponsable(), f);

    // un clic de bouton pendant une saisie en place la termine et ne change pas de vue
    saisieEnCoursDonnee = true;
    const TTestSaisieEnCours avant = DefinirTestSaisieEnCours([] { return saisieEnCoursDonnee; });
    f->BtnAfficherClick(f->BtnAfficherListeRespStatistique);
    EXPECT_EQ(VueDonneeResponsableCourante(), kVueListeRespEleve);
    EXPECT_TRUE(f->BtnAfficherListeRespEleve->Down());
    EXPECT_FALSE(f->BtnAfficherListeRespStatistique->Down());
    saisieEnCoursDonnee = false;
    DefinirTestSaisieEnCours(avant);

    // les statistiques (non inscrites ici) : la page des élèves part, le panneau prend l'hôte
    f->BtnAfficherClick(f->BtnAfficherListeRespStatistique);
    EXPECT_EQ(VueDonneeResponsableCourante(), kVueRespStatistique);
    EXPECT_FALSE(ListeRespEleveAncree());
    EXPECT_TRUE(f->BtnAfficherListeRespStatistique->Down());
    EXPECT_FALSE(f->BtnAfficherListeRespEleve->Down());
    QWidget* hoteDonnees = FicheDonnees()->HotesDonnees[kPageResponsables];
    EXPECT_EQ(f->PanelDonneeResponsable->width(), hoteDonnees->width() - 5);
    // la vue courante survit au départ de la page ; un retrait de trop ne fait rien
    FicheDonnees()->OngletDonnees->setCurrentIndex(kPageClasses);
    QApplication::processEvents();
    EXPECT_FALSE(DonneeResponsableAncree());
    DetacherDonneeResponsable();
    FicheDonnees()->OngletDonnees->setCurrentIndex(kPageResponsables);
    QApplication::processEvents();
    EXPECT_EQ(VueDonneeResponsableCourante(), kVueRespStatistique);

    // la page de la liste des responsables pose la vue de ressources dans le panneau de l'écran
    SelectionnerVueDonneeResponsable(kVueListeResponsables, 0);
    EXPECT_TRUE(ListeResponsableAncree());
    EXPECT_EQ(VueRessourceCourante, kVueRessourceResponsables);
    EXPECT_EQ(FicheListeResponsables()->PanelFenetreResponsables->parentWidget(), FicheDonneeResponsable()->PanelDonneeResponsable);
    ViderVueDonneeResponsable();
    EXPECT_FALSE(ListeResponsableAncree());
    EXPECT_EQ(VueDonneeResponsableCourante(), kVueAucuneResponsable);
    EXPECT_EQ(VueRessourceCourante, 0);
    // sans vue, le prochain ancrage revient aux élèves
    ReafficherVueDonneeResponsable();
    EXPECT_EQ(VueDonneeResponsableCourante(), kVueListeRespEleve);
    EXPECT_TRUE(ListeRespEleveAncree());
}

} // namespace
} // namespace tvl
