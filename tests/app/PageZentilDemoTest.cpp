// The Zentil page of the results tab in the real program on the demonstration base, for an
// administrator made on the users screen and for the same administrator opening the base in
// consultation: the third averages on while the page is docked and off again whichever way it is
// left; the reference population and the two gaps changed with the mouse and the keys, stored by
// journalled parameter orders that another station run as a real process reads, and refused to that
// station, which opens the base in consultation while this one holds it; the bottom bar
// following the classes list's selection; the averages recalculated in place keeping each row's
// Zentil choices; the button that opens the preferences where the page is hidden.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "admin/settings/ParametresGeneraux.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "../controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasseMoyenne.h"
#include "results/core/EcnAffResultatZentil.h"
#include "results/core/FicheResultats.h"
#include "tables/notes/LectureTableauMoyennes.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#ifdef TVL_STATION_PARAMETRES
#include "recordstore/NetBases.h"
#include "stations/ProcessusStation.h"
#endif

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurZentil{"AZ", "ZENTIL"};

// View 1 of the classes' results put in the test's hands for the life of the guard, the program's
// own (or none) given back after: it builds the averages table of the classes selected where the
// page docks it, and counts what the page asks of it.
class VueMoyennesEssai {
public:
    VueMoyennesEssai() {
        TVueCoquille v;
        v.Activer = [this](QWidget* hote, int32_t) {
            hote_ = hote;
            ++activations;
            Construire();
        };
        v.Desactiver = [this] {
            ++desactivations;
            if (EtatTableauMoyennesCourant == &etat) TableauMoyennesLiberer();
            EtatTableauMoyennesCourant = nullptr;
            EtatTableauResultatsCourant = nullptr;
        };
        v.Actualiser = [this](int32_t) {
            surPlace.push_back(RecalculSurPlace);
            Construire();
        };
        ancienne_ = EchangerVueResultatGroupeClasse(kVueResultatMoyenne, std::move(v));
    }
    ~VueMoyennesEssai() {
        if (EtatTableauMoyennesCourant == &etat) TableauMoyennesLiberer();
        EtatTableauMoyennesCourant = nullptr;
        EtatTableauResultatsCourant = nullptr;
        EchangerVueResultatGroupeClasse(kVueResultatMoyenne, std::move(ancienne_));
    }
    VueMoyennesEssai(const VueMoyennesEssai&) = delete;
    VueMoyennesEssai& operator=(const VueMoyennesEssai&) = delete;

    // The Zentil choices of every row, in record order.
    std::vector<std::vector<uint32_t>> Choix() const {
        std::vector<std::vector<uint32_t>> c;
        for (const ListesLigneMoyennes& l : etat.Listes) c.push_back(l.ChoixZentil);
        return c;
    }

    TEtatTableauMoyennes etat;
    int activations = 0, desactivations = 0;
    std::vector<bool> surPlace;
    // the grade-statistics switch each build ran with
    std::vector<uint8_t> formes;
    QWidget* Hote() const { return hote_; }

private:
    void Construire() {
        formes.push_back(TroisiemeMoyenne.FormeActive);
        EtatTableauMoyennesCourant = &etat;
        EtatTableauResultatsCourant = &etat.Colonnes;
        TFicheListeRessources* liste = FicheListeClasses();
        TableauMoyennesConstruire(uint32_t(VueRessourceCourante), liste ? liste->Selection() : std::vector<uint32_t>{}, true);
    }
    TVueCoquille ancienne_;
    QWidget* hote_ = nullptr;
};

class PageZentilDemo : public OngletResultatsSurDemo {
public:
    ::essai::GardeCrochet<ParametresTroisiemeMoyenne> troisieme_{TroisiemeMoyenne};
    ::essai::GardeCrochet<ReglagesEnTeteUtilisateur> reglages_{ReglagesUtilisateur};

    void OuvrirAdministrateur(const std::vector<std::string>& ligne = {}) {
        OngletResultatsSurDemo::OuvrirAdministrateur(kAdministrateurZentil, "Administrateur des Zentils", ligne);
    }
    static TFicheAffichageResultatZentil* Page() { return FicheAffichageResultatZentil; }
    static bool Docke() { return ZentilAffiche && PageResultatsCourante == kPageResultatsZentil + 1; }
    // The results tab, then its Zentil page with the mouse.
    void AllerSurZentil() {
        if (OngletCourant != kOngletResultats) {
            ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        }
        if (PageResultatsCourante != kPageResultatsZentil + 1) {
            ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsZentil));
        }
        ASSERT_TRUE(Docke());
        ASSERT_NE(Page(), nullptr);
    }
    // The page reached with the mouse, the first class clicked and the averages table made for it with
    // the third averages on.
    void PageSurLaPremiereClasse(const VueMoyennesEssai& vue) {
        ASSERT_NO_FATAL_FAILURE(AllerSurZentil());
        ASSERT_NO_FATAL_FAILURE(ChoisirClasse(0));
        ActualiserVueCourante(false, 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_FALSE(vue.etat.Listes.empty()) << "the class has pupils";
        ASSERT_FALSE(vue.etat.Listes[0].ChoixZentil.empty()) << "a Zentil choice per column while the page is docked";
    }
    static void Cliquer(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    static void Touche(QSpinBox* s, Qt::Key k, int fois = 1) {
        s->setFocus();
        for (int i = 0; i < fois; ++i) QTest::keyClick(s, k);
        essai_coquille::TournerJusquAOisivete();
    }
    // Ctrl and a click on each selected class, then a click on the class at that row when asked:
    // the list as the user leaves it.
    static void ChoisirClasse(int rang) {
        TFicheListeRessources* liste = FicheListeClasses();
        ASSERT_NE(liste, nullptr);
        QListWidget* l = liste->Liste;
        for (QListWidgetItem* it : l->selectedItems())
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(it).center());
        if (rang >= 0) {
            ASSERT_LT(rang, l->count());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(rang)).center());
        }
        essai_coquille::TournerJusquAOisivete();
    }
    static bool BarreActive() {
        TFicheAffichageResultatZentil* p = Page();
        bool toutes = true, aucune = true;
        for (QWidget* w : std::initializer_list<QWidget*>{p->RadioZentilNiveau, p->RadioZentilEtablissement, p->UpDownEcartHaut,
                                                         p->UpDownEcartBas, p->LabelTitreEcart, p->LabelE1, p->LabelEcartHaut,
                                                         p->LabelE2, p->LabelEcartBas}) {
            toutes = toutes && w->isEnabled();
            aucune = aucune && !w->isEnabled();
        }
        EXPECT_TRUE(toutes || aucune) << "the bottom bar is enabled or disabled as a whole";
        return toutes;
    }
    static std::string Parametres() {
        const AdministrationPourEcrans& a = AdministrationEcrans;
        return "mode=" + std::to_string(int(a.ModeZentil())) + " haut=" + std::to_string(a.EcartZentilHaut()) +
               " bas=" + std::to_string(a.EcartZentilBas());
    }
    static std::string Libelles() {
        return Page()->LabelEcartHaut->text().toStdString() + " " + Page()->LabelEcartBas->text().toStdString();
    }
};

// The administrator: the page with the third averages on, its bar following the classes list, the
// population and both gaps changed with the mouse and the keys up to their bounds; another station
// reads what was stored.
TEST_F(PageZentilDemo, AdministrateurBasculeEtEcartsBornes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AllerSurZentil());
    TFicheAffichageResultatZentil* p = Page();
    const uint8_t mode = AdministrationEcrans.ModeZentil();
    ASSERT_TRUE(mode == 1 || mode == 2) << int(mode);
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, mode) << "the feature on, with the stored population";
    EXPECT_EQ(p->RadioZentilNiveau->isChecked(), mode == 1);
    EXPECT_EQ(p->RadioZentilEtablissement->isChecked(), mode == 2);
    EXPECT_EQ(VueRessourceCourante, kVueRessourceClasses) << "the classes list beside the page";
    EXPECT_TRUE(p->PanelZentilBottom->isVisible());
    EXPECT_TRUE(p->BtnMasquerZentil->isVisible());
    EXPECT_EQ(p->RadioZentilNiveau->text().toStdString(), "Zentils calcul\u00e9es par rapport au niveau");
    EXPECT_EQ(p->BtnMasquerZentil->text().toStdString(), "Masquer l'onglet Zentils");

    // no class chosen: the bar is disabled; one clicked: enabled
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse(-1));
    ASSERT_TRUE(FicheListeClasses()->Selection().empty());
    EXPECT_FALSE(BarreActive());
    test::SauverImage(f, "zentil-sans-classe-administrateur");
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse(0));
    EXPECT_TRUE(BarreActive());

    // the population with the mouse: stored, in force, the base modified
    QAbstractButton* autre = mode == 1 ? static_cast<QAbstractButton*>(p->RadioZentilEtablissement) : p->RadioZentilNiveau;
    const uint8_t autreMode = mode == 1 ? 2 : 1;
    Cliquer(autre);
    EXPECT_EQ(AdministrationEcrans.ModeZentil(), autreMode);
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, autreMode);
    Cliquer(autreMode == 1 ? static_cast<QAbstractButton*>(p->RadioZentilEtablissement) : p->RadioZentilNiveau);
    EXPECT_EQ(AdministrationEcrans.ModeZentil(), mode);
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, mode);

    // the gaps with the keys, each stored at once and shown in quarter points; never past 1..40
    ASSERT_TRUE(AdministrationEcrans.ModifierEcartZentilHaut(2) || AdministrationEcrans.EcartZentilHaut() == 2);
    ASSERT_TRUE(AdministrationEcrans.ModifierEcartZentilBas(2) || AdministrationEcrans.EcartZentilBas() == 2);
    essai_coquille::TournerJusquAOisivete();
    ActualiserVueCourante(false, 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Libelles(), "+0,50 -0,50");
    Touche(p->UpDownEcartHaut, Qt::Key_Up);
    EXPECT_EQ(AdministrationEcrans.EcartZentilHaut(), 3);
    Touche(p->UpDownEcartBas, Qt::Key_Down, 5);
    EXPECT_EQ(AdministrationEcrans.EcartZentilBas(), 7);
    EXPECT_EQ(Libelles(), "+0,75 -1,75");
    test::SauverImage(f, "zentil-ecarts-administrateur");
    struct Cas {
        const char* Nom;
        bool Haut;
        Qt::Key Touche;
        int Fois;
        int32_t Attendu;
        const char* Libelle;
    };
    for (const Cas& c : {Cas{"E+ up to its maximum", true, Qt::Key_PageUp, 6, 40, "+10,00"},
                         Cas{"E+ past its maximum", true, Qt::Key_Up, 2, 40, "+10,00"},
                         Cas{"E+ down to its minimum", true, Qt::Key_PageDown, 6, 1, "+0,25"},
                         Cas{"E+ past its minimum", true, Qt::Key_Down, 3, 1, "+0,25"},
                         Cas{"E- up to its maximum", false, Qt::Key_PageDown, 6, 40, "-10,00"},
                         Cas{"E- past its maximum", false, Qt::Key_Down, 2, 40, "-10,00"},
                         Cas{"E- down to its minimum", false, Qt::Key_PageUp, 6, 1, "-0,25"},
                         Cas{"E- past its minimum", false, Qt::Key_Up, 2, 1, "-0,25"}}) {
        Touche(c.Haut ? p->UpDownEcartHaut : p->UpDownEcartBas, c.Touche, c.Fois);
        EXPECT_EQ(c.Haut ? AdministrationEcrans.EcartZentilHaut() : AdministrationEcrans.EcartZentilBas(), c.Attendu) << c.Nom;
        EXPECT_EQ((c.Haut ? p->LabelEcartHaut : p->LabelEcartBas)->text().toStdString(), c.Libelle) << c.Nom;
    }
    // out of range the order itself refuses
    for (int32_t e : {0, 41, -3}) {
        EXPECT_FALSE(AdministrationEcrans.ModifierEcartZentilHaut(e)) << e;
        EXPECT_FALSE(AdministrationEcrans.ModifierEcartZentilBas(e)) << e;
    }
    EXPECT_FALSE(AdministrationEcrans.ModifierModeZentil(0));
    EXPECT_FALSE(AdministrationEcrans.ModifierModeZentil(3));
    Touche(p->UpDownEcartHaut, Qt::Key_Up, 3);
    Touche(p->UpDownEcartBas, Qt::Key_Down, 1);
    Cliquer(p->RadioZentilNiveau);
    EXPECT_EQ(Parametres(), "mode=1 haut=4 bas=2");
    // the colours follow the stored gaps: E+ 4, E- 2
    EXPECT_EQ(CouleurEcartZentil(TNote(0x0D00), TNote(0x0C01)), 0u);
    EXPECT_EQ(CouleurEcartZentil(TNote(0x0D00), TNote(0x0C00)), 0x008000u);
    EXPECT_EQ(CouleurEcartZentil(TNote(0x0B32), TNote(0x0C00)), 0x0000FFu);
    test::SauverImage(f, "zentil-niveau-administrateur");

#ifdef TVL_STATION_PARAMETRES
    // another station, a real process logging in the same administrator, opens the base from its
    // files while this one still holds it
    test::ProcessusStation autreStation(TVL_STATION_PARAMETRES);
    ASSERT_EQ(autreStation.Demander(::essai::OrdreConnexionStation(kAdministrateurZentil)), "ok");
    const QFileInfo demo(TVL_BASE_DEMO);
    ASSERT_EQ(autreStation.Demander("ouvrir " + dossier.filePath(demo.fileName()).toStdString() + " POSTEB"), "ok");
    EXPECT_EQ(autreStation.Demander("zentil"), "mode=1 haut=4 bas=2");
    autreStation.Envoyer("fin");
#endif
}

// The real averages table docked in the page above its bottom bar, both in sight; a pupil's service
// cell clicked flips its simulation choice: the cell shows the third average, the row's and the
// class's simulated averages are the table's; clicked again, all comes back. Nothing is written.
TEST_F(PageZentilDemo, ChoixSimuleALaSouris) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AllerSurZentil());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse(0));
    TFicheAffichageResultatZentil* p = Page();
    TFicheAffichageResultatGroupeClasseMoyenne* v = FicheAffichageResultatGroupeClasseMoyenne;
    ASSERT_NE(v, nullptr);
    TEtatTableauMoyennes* etat = EtatResultatGroupeClasseMoyenne();
    ASSERT_NE(etat, nullptr);
    ASSERT_GT(NombreLignesResultatGroupeClasseMoyenne(), 0);
    TVyxStringList* l = v->ListeEleves->Liste;
    ASSERT_TRUE(l->isVisible());
    ASSERT_TRUE(p->PanelZentilBottom->isVisible());
    ASSERT_TRUE(v->PanelAffichageResultatGroupeClasseMoyenne->isVisible());
    const QRect table(v->PanelAffichageResultatGroupeClasseMoyenne->mapTo(p->PanelResultatZentil, QPoint(0, 0)),
                      v->PanelAffichageResultatGroupeClasseMoyenne->size());
    EXPECT_FALSE(table.intersects(p->PanelZentilBottom->geometry())) << "the table leaves the bottom bar in sight";
    EXPECT_GT(table.height(), 0);
    EXPECT_TRUE(BarreActive());
    EXPECT_FALSE(v->BtnParam->isVisible()) << "no options button on this page";

    // the simulated column found by its hint; the service columns follow the fixed ones
    std::string simulee, zentil;
    for (int pos = 1; pos <= l->FixedCols(); ++pos) {
        const std::string nom = std::to_string(l->LireNumeroColonneAffichee(pos));
        if (l->LireHintColonneAffichee(pos) == TraduireCle("EcnAffResultatGroupeclasseMoyenneHintMoySimulee")) simulee = nom;
        if (l->LireHintColonneAffichee(pos) == TraduireCle("EcnAffResultatGroupeclasseMoyenneHintZentil")) zentil = nom;
    }
    ASSERT_FALSE(simulee.empty());
    ASSERT_FALSE(zentil.empty());
    const auto choix = [etat] {
        std::vector<std::vector<uint32_t>> c;
        for (const ListesLigneMoyennes& x : etat->Listes) c.push_back(x.ChoixZentil);
        return c;
    };
    const auto cliquer = [l](int col, int row) {
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        ASSERT_FALSE(r.Empty()) << "cell " << col << ", " << row << " out of sight";
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    };
    const int ligne = 0, rangee = l->FixedRows() + ligne;
    EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne(simulee, ligne, 0), "") << "no choice, no simulated average";
    const std::vector<std::vector<uint32_t>> avant = choix();
    const bool modifieeAvant = BaseModifiee();

    // the first service cell of the line whose third average is a mark
    int col = -1;
    size_t rang = 0, colonne = 0;
    std::string texteService;
    for (int c = l->FixedCols(); c < l->LireNombreColonnes() && col < 0; ++c) {
        const std::string nom = std::to_string(l->LireNumeroColonneAffichee(c + 1));
        const std::string texteAvant = TexteCelluleResultatGroupeClasseMoyenne(nom, ligne, 0);
        ASSERT_NO_FATAL_FAILURE(cliquer(c, rangee));
        const std::vector<std::vector<uint32_t>> apres = choix();
        for (size_t i = 0; i < apres.size() && col < 0; ++i)
            for (size_t j = 0; j < apres[i].size(); ++j)
                if (j >= avant[i].size() || apres[i][j] != avant[i][j]) {
                    col = c, rang = i, colonne = j;
                    texteService = nom;
                    EXPECT_EQ(apres[i][j], 1u);
                    const TNote troisieme = j < etat->Listes[i].TroisiemesColonnes.Nombre ? etat->Listes[i].TroisiemesColonnes.Notes[j] : kNoteSansValeur;
                    EXPECT_TRUE(NoteEstNumerique(troisieme));
                    EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne(nom, ligne, 0), NoteDuTableauEnTexte(troisieme))
                        << "the cell shows the third average (was " << texteAvant << ")";
                    break;
                }
        if (col < 0) {
            EXPECT_EQ(apres, avant) << "a cell without a third average keeps its choice";
        }
    }
    ASSERT_GE(col, 0) << "a service cell with a third average on the first line";
    {
        const TLigneTableauMoyennes r = TableauMoyennesLireLigne(*etat, uint32_t(rang + 1));
        ASSERT_TRUE(NoteEstNumerique(r.MoyenneZentil)) << "the row's simulated average computed";
        EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne(simulee, ligne, 0), NoteDuTableauEnTexte(r.MoyenneZentil));
        EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne(zentil, ligne, 0), NoteDuTableauEnTexte(r.MoyenneTroisieme));
        // the summary's simulated column, by its place after the general one
        EXPECT_TRUE(NoteEstNumerique(etat->MoyenneZentil));
        bool resume = false;
        for (int k = 1; k <= v->ListeMoyennes->LireNombreColonnes(); ++k)
            resume = resume || TexteMoyenneResultatGroupeClasseMoyenne(std::to_string(k), 0, 0) == NoteDuTableauEnTexte(etat->MoyenneZentil);
        EXPECT_TRUE(resume) << "the class's simulated average shown under the table";
    }
    test::SauverImage(f, "zentil-choix-simule-administrateur");

    // clicked again: the choice off, the simulated average gone
    ASSERT_NO_FATAL_FAILURE(cliquer(col, rangee));
    EXPECT_EQ(etat->Listes[rang].ChoixZentil[colonne], 0u);
    EXPECT_EQ(TableauMoyennesLireLigne(*etat, uint32_t(rang + 1)).MoyenneZentil, kNoteSansValeur);
    EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne(simulee, ligne, 0), "");
    EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne(texteService, ligne, 0),
              NoteDuTableauEnTexte(etat->Listes[rang].MoyennesColonnes.Notes[colonne]));
    EXPECT_EQ(BaseModifiee(), modifieeAvant) << "a simulation writes nothing";
}

// Leaving the page, by every path, turns the third averages off and undocks the averages table.
TEST_F(PageZentilDemo, QuitterLaPageEteintLesTroisiemesMoyennes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    VueMoyennesEssai vue;
    struct Cas {
        const char* Nom;
        std::function<void(PageZentilDemo&)> Quitter;
    };
    const Cas cas[] = {
        {"the classes page clicked", [](PageZentilDemo& t) { t.CliquerPage(kPageResultatsClasses); }},
        {"the data tab clicked", [](PageZentilDemo& t) { EXPECT_TRUE(t.CliquerOnglet(kOngletDonnees)); }},
        {"the display menu's annual review",
         [](PageZentilDemo&) {
             FicheMenus()->ExecuterCommande("CmdResultatsBilanAnnuel", 0);
             essai_coquille::TournerJusquAOisivete();
             EXPECT_EQ(PageResultatsCourante, kPageResultatsBilanAnnuel + 1);
         }},
        {"the groups page by the display menu",
         [](PageZentilDemo&) {
             FicheMenus()->ExecuterCommande("CmdResultatsGroupesMoyennes", 0);
             essai_coquille::TournerJusquAOisivete();
             EXPECT_EQ(PageResultatsCourante, kPageResultatsGroupes + 1);
         }},
        {"the base closed", [](PageZentilDemo&) {
             FermerBase();
             essai_coquille::TournerJusquAOisivete();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(BaseChargee());
        ASSERT_NO_FATAL_FAILURE(AllerSurZentil());
        EXPECT_NE(TroisiemeMoyenne.FormeActive, 0);
        EXPECT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne) << "the averages table docked in the page";
        EXPECT_EQ(vue.Hote(), Page()->PanelZentilTableau);
        c.Quitter(*this);
        EXPECT_EQ(TroisiemeMoyenne.FormeActive, 0);
        EXPECT_FALSE(ZentilAffiche);
        // the averages table left where the page docked it: open again only in the classes' and
        // groups' container
        const bool conteneur = ResultatGroupeClasseAffiche && VueResultatGroupeClasse == kVueResultatMoyenne;
        EXPECT_EQ(vue.activations - vue.desactivations, conteneur ? 1 : 0);
        EXPECT_TRUE(VueResultatGroupeClasse != kVueResultatMoyenne || conteneur);
        if (conteneur) {
            EXPECT_EQ(vue.Hote(), FicheAffichageResultatGroupeClasse->PanelResultatGroupeClasse);
        }
    }
}

// Recalculated in place after a change of the population or of a gap, the table keeps its rows'
// Zentil choices; a plain refresh builds it afresh.
TEST_F(PageZentilDemo, RecalculSurPlaceGardeLesChoix) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    VueMoyennesEssai vue;
    ASSERT_NO_FATAL_FAILURE(PageSurLaPremiereClasse(vue));
    vue.etat.Listes[0].ChoixZentil[0] = 1;
    const std::vector<std::vector<uint32_t>> choix = vue.Choix();
    TFicheAffichageResultatZentil* p = Page();
    const size_t avant = vue.surPlace.size();
    Cliquer(AdministrationEcrans.ModeZentil() == 1 ? static_cast<QAbstractButton*>(p->RadioZentilEtablissement) : p->RadioZentilNiveau);
    Touche(p->UpDownEcartHaut, AdministrationEcrans.EcartZentilHaut() < 40 ? Qt::Key_Up : Qt::Key_Down);
    Touche(p->UpDownEcartBas, AdministrationEcrans.EcartZentilBas() < 40 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(vue.surPlace.size(), avant + 3) << "one recalculation per change";
    for (size_t i = avant; i < vue.surPlace.size(); ++i) EXPECT_TRUE(vue.surPlace[i]) << i;
    EXPECT_FALSE(RecalculSurPlace) << "cleared once the table is made";
    EXPECT_EQ(vue.Choix(), choix);
    ActualiserVueCourante(false, 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_GT(vue.surPlace.size(), avant + 3);
    EXPECT_FALSE(vue.surPlace.back());
    ASSERT_FALSE(vue.etat.Listes.empty());
    EXPECT_EQ(vue.etat.Listes[0].ChoixZentil[0], 0u) << "a refresh that is no recalculation in place starts again";
}

// The button opens the preferences on their results page; hiding the page there takes it away at
// once, with its third averages.
TEST_F(PageZentilDemo, MasquerLOngletDepuisLaPage) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AllerSurZentil());
    bool vue = false;
    test::Repondeur<TFicheParamGeneraux> parametres([&vue](TFicheParamGeneraux* d) {
        auto* c = d->findChild<QCheckBox*>("CheckBoxMasquerZentil");
        if (c && c->isVisible()) {
            vue = true;
            test::SauverImage(d, "zentil-preferences-administrateur");
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        }
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    Cliquer(Page()->BtnMasquerZentil);
    EXPECT_TRUE(vue) << "the preferences shown on the page of the Zentil box";
    EXPECT_TRUE(ReglagesUtilisateur.MasquerZentil);
    EXPECT_FALSE(OngletsResultats()->isTabVisible(kPageResultatsZentil));
    EXPECT_NE(PageResultatsCourante, kPageResultatsZentil + 1);
    EXPECT_FALSE(ZentilAffiche);
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, 0);
}

// The main window freed while the page is docked in it: the page's host goes, and the third
// averages with it.
TEST_F(PageZentilDemo, FenetreLibereePageDockee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AllerSurZentil());
    ASSERT_NE(TroisiemeMoyenne.FormeActive, 0);
    LibererFenetrePrincipale();
    f = nullptr;
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, 0);
    EXPECT_FALSE(ZentilAffiche);
    EXPECT_EQ(FicheAffichageResultatZentil, nullptr);
}

// The page's host destroyed under the docked page, the window left: the page goes with its host,
// and the third averages with it.
TEST_F(PageZentilDemo, HoteDetruitPageDockee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AllerSurZentil());
    ASSERT_NE(TroisiemeMoyenne.FormeActive, 0);
    QWidget* hote = Page()->PanelResultatZentil->parentWidget();
    ASSERT_NE(hote, nullptr);
    ASSERT_NE(hote, static_cast<QWidget*>(Page()));
    delete hote;
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, 0);
    EXPECT_FALSE(ZentilAffiche);
    EXPECT_EQ(FicheAffichageResultatZentil, nullptr);
}

#ifdef TVL_STATION_PARAMETRES
// An administrator opens a base only when nobody else uses it: another station, a real process
// logging in the same administrator while this one holds the base on the Zentil page, opens it in
// consultation. It reads the parameters stored here, and its own parameter orders are refused,
// writing nothing; this station's next change is stored, its table recalculated in place with the
// rows' Zentil choices kept, and a third station reading the base's files finds it.
TEST_F(PageZentilDemo, DeuxPostesLAutreEnConsultationEstRefuse) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    VueMoyennesEssai vue;
    ASSERT_NO_FATAL_FAILURE(PageSurLaPremiereClasse(vue));
    TFicheAffichageResultatZentil* p = Page();
    // a known start by the bar: the establishment, E+ 4, E- 2
    Cliquer(p->RadioZentilEtablissement);
    for (QSpinBox* s : {p->UpDownEcartHaut, p->UpDownEcartBas}) Touche(s, s == p->UpDownEcartHaut ? Qt::Key_PageDown : Qt::Key_PageUp, 5);
    Touche(p->UpDownEcartHaut, Qt::Key_Up, 3);
    Touche(p->UpDownEcartBas, Qt::Key_Down, 1);
    ASSERT_EQ(Parametres(), "mode=2 haut=4 bas=2");
    vue.etat.Listes[0].ChoixZentil[0] = 1;
    const std::vector<std::vector<uint32_t>> choix = vue.Choix();

    test::ProcessusStation b(TVL_STATION_PARAMETRES);
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(kAdministrateurZentil)), "ok");
    const QFileInfo demo(TVL_BASE_DEMO);
    const std::string chemin = dossier.filePath(demo.fileName()).toStdString();
    EXPECT_EQ(b.Demander("station " + chemin + " POSTEB"), "ko") << "a second administrator does not join the base";
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("zentil"), "mode=2 haut=4 bas=2") << "what this station stored";
    for (const char* ordre : {"zentil haut 9", "zentil bas 7", "zentil mode 1"}) EXPECT_EQ(b.Demander(ordre), "faux") << ordre;
    EXPECT_EQ(b.Demander("zentil"), "mode=2 haut=4 bas=2") << "nothing taken in, even in its own memory";

    // this station, refreshed, keeps its own parameters, then changes E+
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Parametres(), "mode=2 haut=4 bas=2");
    Touche(p->UpDownEcartHaut, Qt::Key_Up);
    EXPECT_EQ(Parametres(), "mode=2 haut=5 bas=2");
    EXPECT_EQ(Libelles(), "+1,25 -0,50");
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, 2);
    EXPECT_EQ(vue.formes.back(), 2);
    EXPECT_TRUE(vue.surPlace.back()) << "in place";
    EXPECT_EQ(vue.Choix(), choix);
    test::SauverImage(f, "zentil-deux-postes-administrateur");
    b.Envoyer("fin");
    // a third station reads the base's files: this station's change is in them
    test::ProcessusStation c(TVL_STATION_PARAMETRES);
    ASSERT_EQ(c.Demander(::essai::OrdreConnexionStation(kAdministrateurZentil)), "ok");
    ASSERT_EQ(c.Demander("ouvrir " + chemin + " POSTEC"), "ok");
    EXPECT_EQ(c.Demander("zentil"), "mode=2 haut=5 bas=2");
    c.Envoyer("fin");
}
#endif

// The same administrator in consultation: the Zentil page alone, its feature on; the base takes no
// parameter change, so the bar keeps showing the stored ones.
TEST_F(PageZentilDemo, ConsultationLaPageSeule) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur({"/consultation"}));
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats)) << "the consultation mode reaches the results by the Zentil page";
    QTabWidget* o = OngletsResultats();
    ASSERT_NE(o, nullptr);
    for (int page = 0; page < kNombrePagesResultats; ++page) EXPECT_EQ(o->isTabVisible(page), page == kPageResultatsZentil) << page;
    ASSERT_TRUE(Docke());
    TFicheAffichageResultatZentil* p = Page();
    const std::string stockes = Parametres();
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, AdministrationEcrans.ModeZentil());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse(0));
    EXPECT_TRUE(BarreActive());
    const bool niveau = p->RadioZentilNiveau->isChecked();
    Cliquer(niveau ? static_cast<QAbstractButton*>(p->RadioZentilEtablissement) : p->RadioZentilNiveau);
    Touche(p->UpDownEcartHaut, Qt::Key_Up);
    Touche(p->UpDownEcartBas, Qt::Key_Down);
    EXPECT_EQ(Parametres(), stockes) << "nothing written in consultation";
    EXPECT_EQ(p->RadioZentilNiveau->isChecked(), niveau) << "the bar back on the stored population";
    EXPECT_EQ(p->UpDownEcartHaut->value(), AdministrationEcrans.EcartZentilHaut());
    EXPECT_EQ(p->UpDownEcartBas->value(), -AdministrationEcrans.EcartZentilBas());
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, AdministrationEcrans.ModeZentil());
    EXPECT_FALSE(BaseModifiee());
    test::SauverImage(f, "zentil-consultation");
    // left for another tab and back: off, then on again with the stored population
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, 0);
    EXPECT_FALSE(ZentilAffiche);
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    EXPECT_TRUE(Docke());
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, AdministrationEcrans.ModeZentil());
    FermerBase();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(TroisiemeMoyenne.FormeActive, 0);
    EXPECT_FALSE(ZentilAffiche);
}

} // namespace
} // namespace tvl::essai_demo
