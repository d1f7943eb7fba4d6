// The Professeurs page of the results tab in the real program on the demonstration base, for an
// administrator made on the users screen: the container beside the teachers list, the averages
// table for one teacher then two picked with the mouse and the keyboard, sorted by its cursor, each
// cell against the table the results build; the graph chosen with its button, kept when the tab is
// left and shown again, the display menu's item; a connected teacher never sees the page.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "../marks/ConnexionNotes.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "OngletResultatsEssai.h"
#include "admin/MotDePasse.h"
#include "app/FicheMenus.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"
#include "results/core/EcnAffResultatProfesseur.h"
#include "results/core/EcnAffResultatProfesseurGraphique.h"
#include "results/core/EcnAffResultatProfesseurMoyenne.h"
#include "tables/notes/TableauMoyennes.h"
#include "TextesDessines.h"
#include "results/core/FicheResultats.h"
#include "results/graphs/GrapheResultatsProfesseurs.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurProfesseurs{"AP", "PROFESSEURS"};

class ResultatsProfesseursDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<int> derniere_{DerniereSousVueResultatProfesseur};
    ::essai::GardeCrochet<uint8_t> moyenneNiveau_{Configuration.GraphesMoyenneNiveau};
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurProfesseurs, "Administrateur des professeurs"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurProfesseurs, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
};

TEST_F(ResultatsProfesseursDemo, AdministrateurGrapheChoisiEtGarde) {
    Configuration.GraphesMoyenneNiveau = 1;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_EQ(PageResultatsCourante, kPageResultatsProfesseurs + 1) << "the first page: the teachers'";
    EXPECT_EQ(VueRessourceCourante, kVueRessourceProfesseurs);
    ASSERT_TRUE(ResultatProfesseurActif);
    TFicheAffichageResultatProfesseur* c = FicheAffichageResultatProfesseur;
    ASSERT_NE(c, nullptr);
    // the graph by its button, whatever sub-view the page opened on
    ASSERT_TRUE(c->BtnAffResultatMoyenne->isVisible());
    ASSERT_TRUE(c->BtnAffResultatGraphique->isVisible());
    if (SousVueResultatProfesseur != kSousVueResultatProfesseurGraphique) {
        QTest::mouseClick(c->BtnAffResultatGraphique, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
    ASSERT_TRUE(GrapheResultatProfesseurAffiche);
    TFicheAffichageResultatProfesseurGraphique* g = FicheAffichageResultatProfesseurGraphique;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GrapheBarre->NombreColonnes(), 0) << "no teacher selected";
    EXPECT_EQ(g->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueSelectionnerProfesseur"));
    test::SauverImage(f, "resultats-professeurs-sans-selection-administrateur");

    ASSERT_NO_FATAL_FAILURE(ChoisirPremiersProfesseurs(0));
    ASSERT_GT(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 1u);
    EXPECT_EQ(g->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueMoyDesClassesDesProfsSelect"));
    EXPECT_EQ(g->GrapheBarre->NombreColonnes(), NombreColonnesResultats());
    EXPECT_GT(NombreColonnesResultats(), 0) << "the demonstration's teachers have marks";
    // the graph sits right of the teachers list, which keeps the left of the page
    TFicheListeProfesseurs* l = FicheListeProfesseurs();
    ASSERT_TRUE(l);
    EXPECT_LE(l->PanelFenetreProfesseurs->geometry().right(), c->PanelResultatProfesseur->geometry().left());
    test::SauverImage(f, "resultats-professeurs-graphe-administrateur");

    // the button already down: nothing changes; the display menu's graph item is off on the graph
    QTest::mouseClick(c->BtnAffResultatGraphique, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
    EXPECT_TRUE(c->BtnAffResultatGraphique->Down());
    EXPECT_FALSE(RegistreCoquille().Active("CmdResultatsProfesseursGraphiques"));

    // away and back: the graph again
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_FALSE(ResultatProfesseurActif);
    EXPECT_FALSE(GrapheResultatProfesseurAffiche);
    EXPECT_EQ(DerniereSousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    EXPECT_EQ(PageResultatsCourante, kPageResultatsProfesseurs + 1);
    EXPECT_TRUE(GrapheResultatProfesseurAffiche);

    // the classes page closes it; the display menu's item brings the page back on the graph
    SelectionnerOnglet(kOngletResultats, kPageResultatsClasses, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(ResultatProfesseurActif);
    ASSERT_TRUE(RegistreCoquille().Active("CmdResultatsProfesseursGraphiques"));
    FicheMenus()->ExecuterCommande("CmdResultatsProfesseursGraphiques", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageResultatsCourante, kPageResultatsProfesseurs + 1);
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
}

// Both sub-views by their buttons, clicked with the mouse: the page opens on the averages, the
// graph takes its place and gives it back; the graph without teacher, then with a teacher whose
// services have no marks in the period, shows its empty message; the tab left on the averages
// comes back on them.
TEST_F(ResultatsProfesseursDemo, AdministrateurDeuxSousVuesEtMessageVide) {
    Configuration.GraphesMoyenneNiveau = 1;
    // the sub-view of program start, whatever an earlier test of this process left last
    DerniereSousVueResultatProfesseur = kSousVueResultatProfesseurMoyennes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_TRUE(ResultatProfesseurActif);
    TFicheAffichageResultatProfesseur* c = FicheAffichageResultatProfesseur;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes) << "the averages first";
    ASSERT_TRUE(ResultatProfesseurMoyenneAffiche);
    ASSERT_TRUE(c->BtnAffResultatMoyenne->isVisible());
    ASSERT_TRUE(c->BtnAffResultatGraphique->isVisible());
    EXPECT_TRUE(c->BtnAffResultatMoyenne->Down());
    EXPECT_FALSE(c->BtnAffResultatGraphique->Down());
    EXPECT_FALSE(GrapheResultatProfesseurAffiche);
    TFicheAffichageResultatProfesseurMoyenne* m = FicheAffichageResultatProfesseurMoyenne;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PanelAffichageResultatProfesseurMoyenne->parentWidget(), c->PanelResultatProfesseur);
    EXPECT_EQ(EtatResultatsProfesseursCourant, &EtatResultatsProfesseursEcran);
    test::SauverImage(f, "resultats-professeurs-sous-vue-moyennes-administrateur");

    // the graph's button: the averages leave, the graph comes, with no teacher its empty message
    QTest::mouseClick(c->BtnAffResultatGraphique, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(ResultatProfesseurMoyenneAffiche);
    EXPECT_EQ(EtatResultatsProfesseursCourant, nullptr) << "the state let go with its tables";
    EXPECT_EQ(EtatResultatsProfesseursEcran.Lignes, nullptr);
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
    EXPECT_FALSE(c->BtnAffResultatMoyenne->Down());
    EXPECT_TRUE(c->BtnAffResultatGraphique->Down());
    ASSERT_TRUE(GrapheResultatProfesseurAffiche);
    TFicheAffichageResultatProfesseurGraphique* g = FicheAffichageResultatProfesseurGraphique;
    ASSERT_NE(g, nullptr);
    const std::string vide = TraduireCle("EcnAffResultatProfesseurGraphiquePasNoteSaisiePourPeriodeSelect");
    EXPECT_EQ(g->GrapheBarre->NombreColonnes(), 0);
    EXPECT_EQ(g->GrapheBarre->PanelClient()->Caption(), vide);
    EXPECT_EQ(g->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueSelectionnerProfesseur"));

    // the first teacher of the list clicked, then the next ones by the down arrow, until one whose
    // graph has no column
    TFicheListeProfesseurs* l = FicheListeProfesseurs();
    ASSERT_TRUE(l);
    TVyxStringList* liste = l->ListeProfesseurs->Liste;
    vcl::TRect r;
    liste->RectangleCellule(0, liste->FixedRows(), r);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    uint32_t sansNote = 0;
    for (int row = liste->FixedRows(); row < liste->RowCount() && !sansNote; ++row) {
        if (row > liste->FixedRows()) {
            QTest::keyClick(liste->Client(), Qt::Key_Down);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 1u) << row;
        if (g->GrapheBarre->NombreColonnes() == 0) sansNote = SelectionRessources[kVueRessourceProfesseurs].OrdreSelection().front();
    }
    ASSERT_NE(sansNote, 0u) << "the demonstration has a teacher without marks in the period";
    std::string nom;
    SurEnregistrement(UniteProfesseurs(), sansNote, [&] { nom = FormaterNomPrenomProfesseurCourant(false, true); });
    EXPECT_EQ(g->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueMoyDesClasses") + " " + nom);
    EXPECT_EQ(g->GrapheBarre->PanelClient()->Caption(), vide);
    test::SauverImage(f, "resultats-professeurs-graphe-sans-note-administrateur");

    // back to the averages by their button: the graph leaves and frees its data
    QTest::mouseClick(c->BtnAffResultatMoyenne, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(ResultatProfesseurMoyenneAffiche);
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes);
    EXPECT_FALSE(GrapheResultatProfesseurAffiche);
    EXPECT_TRUE(ResultatsProfesseursGraphe.empty());
    EXPECT_TRUE(c->BtnAffResultatMoyenne->Down());
    EXPECT_FALSE(c->BtnAffResultatGraphique->Down());

    // away on the averages and back: the averages again
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_FALSE(ResultatProfesseurMoyenneAffiche);
    EXPECT_EQ(DerniereSousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes);
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes);
    EXPECT_TRUE(ResultatProfesseurMoyenneAffiche);
}

// The table the results build for these teachers, sorted on that column, on a state of the test's
// own: what each row of the screen must show.
std::vector<LigneProfesseursLue> TableauAttendu(const std::vector<uint32_t>& professeurs, uint32_t colonneTri) {
    TEtatResultatsProfesseurs etat;
    TEtatResultatsProfesseurs* avant = EtatResultatsProfesseursCourant;
    TEtatTableauResultats* colonnes = EtatTableauResultatsCourant;
    EtatResultatsProfesseursCourant = &etat;
    ResultatsProfesseursConstruire(professeurs, true);
    etat.ColonneTri = colonneTri;
    ResultatsProfesseursCalculerClesTri();
    std::vector<LigneProfesseursLue> lignes = LignesResultatsProfesseurs(kIndexProfesseursTri);
    ResultatsProfesseursLiberer();
    EtatResultatsProfesseursCourant = avant;
    EtatTableauResultatsCourant = colonnes;
    return lignes;
}

// The texts drawn in each cell of a list's rows from `premiere`, the cells of one row apart by " | ",
// for the columns the list shows whole.
std::vector<std::string> TextesLignes(TVyxStringList* l, int premiere, int derniere) {
    ::essai::TextesDessines dessin(l->Client()->size());
    l->Client()->render(&dessin);
    std::vector<std::string> lignes;
    for (int row = premiere; row <= derniere && row < l->RowCount(); ++row) {
        std::string ligne;
        for (int col = 0; col < l->ColCount(); ++col) {
            vcl::TRect r;
            l->RectangleCellule(col, row, r);
            if (r.Right > l->Client()->width()) break;
            for (const std::string& t : dessin.Dans(r)) ligne += (ligne.empty() ? "" : " | ") + t;
        }
        lignes.push_back(ligne);
    }
    return lignes;
}

// A title cut to its cell: the text, or its start followed by ".".
bool DebutCoupe(const std::string& texte, const std::string& titre) {
    if (titre == texte) return true;
    return !titre.empty() && titre.back() == '.' && texte.rfind(titre.substr(0, titre.size() - 1), 0) == 0 && titre.size() - 1 < texte.size();
}

// The texts of a column's title rows, top first.
std::vector<std::string> TitreColonne(TVyxStringList* l, int col) {
    ::essai::TextesDessines dessin(l->Client()->size());
    l->Client()->render(&dessin);
    vcl::TRect haut, bas;
    l->RectangleCellule(col, 0, haut);
    l->RectangleCellule(col, l->FixedRows() - 1, bas);
    haut.Bottom = bas.Bottom;
    // a cell over both title rows is drawn once by each: one text a place
    std::vector<std::string> textes;
    std::vector<QPointF> points;
    for (const ::essai::TextesDessines::Trace& t : dessin.Traces()) {
        if (t.Point.x() < haut.Left || t.Point.x() >= haut.Right || t.Point.y() < haut.Top || t.Point.y() >= haut.Bottom) continue;
        if (std::find(points.begin(), points.end(), t.Point) != points.end()) continue;
        points.push_back(t.Point);
        textes.push_back(t.Chaine);
    }
    return textes;
}

// What those rows must read, as far as the screen's list shows its columns.
std::vector<std::string> TextesAttendus(const std::vector<LigneProfesseursLue>& lignes, TVyxStringList* l) {
    int colonnesVues = 0;
    for (int col = 0; col < l->ColCount(); ++col) {
        vcl::TRect r;
        l->RectangleCellule(col, l->FixedRows(), r);
        if (r.Right > l->Client()->width()) break;
        ++colonnesVues;
    }
    std::vector<std::string> textes;
    for (const LigneProfesseursLue& x : lignes) {
        std::vector<std::string> cellules = {x.Ligne.Libelle.Texte(), NoteDuTableauEnTexte(x.Ligne.Moyenne)};
        for (size_t j = 0; j < x.MoyennesColonnes.Notes.size() && j < x.MoyennesColonnes.Nombre; ++j)
            cellules.push_back(NoteDuTableauEnTexte(x.MoyennesColonnes.Notes[j]));
        std::string ligne;
        for (size_t k = 0; k < cellules.size() && int(k) < colonnesVues; ++k)
            if (!cellules[k].empty()) ligne += (ligne.empty() ? "" : " | ") + cellules[k];
        textes.push_back(ligne);
    }
    return textes;
}

// The sort cursor dragged with the mouse onto the column of that name.
void GlisserCurseurSur(TVyxSortedStringList* liste, const std::string& colonne) {
    TCurseurTri* c = liste->Curseur(1);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible());
    const int x = liste->LireAbscisseColonneNommee(colonne) + 10;
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
    essai_coquille::TournerJusquAOisivete();
}

// The averages table, as the administrator sees it: the invitation without teacher; the first
// teacher clicked then the next by the down arrow, until one whose services lie in two classes or
// more: one row a class; with the control key the next one: one row a teacher, one column a subject and
// level; the cursor dragged on the averages, then on a subject: the rows follow, each cell the
// results' figure.
TEST_F(ResultatsProfesseursDemo, AdministrateurTableauDesMoyennes) {
    DerniereSousVueResultatProfesseur = kSousVueResultatProfesseurMoyennes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_TRUE(ResultatProfesseurMoyenneAffiche);
    TFicheAffichageResultatProfesseurMoyenne* m = FicheAffichageResultatProfesseurMoyenne;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurMoyenneSelectionnerProfesseur"));
    EXPECT_FALSE(m->PanelAffichageMoyenne->isVisible()) << "the invitation alone";
    EXPECT_EQ(EtatResultatsProfesseursEcran.Lignes, nullptr);
    test::SauverImage(f, "resultats-professeurs-moyennes-sans-selection-administrateur");

    TFicheListeProfesseurs* lp = FicheListeProfesseurs();
    ASSERT_TRUE(lp);
    TVyxStringList* profs = lp->ListeProfesseurs->Liste;
    vcl::TRect r;
    profs->RectangleCellule(0, profs->FixedRows(), r);
    QTest::mouseClick(profs->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    for (int row = profs->FixedRows() + 1; row < profs->RowCount() && m->Lignes.size() < 2; ++row) {
        QTest::keyClick(profs->Client(), Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
    }
    const std::vector<uint32_t> un = SelectionRessources[kVueRessourceProfesseurs].OrdreSelection();
    ASSERT_EQ(un.size(), 1u);
    ASSERT_GE(m->Lignes.size(), 2u) << "the demonstration has a teacher in two classes";
    std::string nom;
    SurEnregistrement(UniteProfesseurs(), un[0], [&] { nom = FormaterNomPrenomProfesseurCourant(false, true); });
    EXPECT_EQ(m->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurMoyenneResultatsDuProf") + " " + nom);
    EXPECT_EQ(m->PanelMoyenneProfesseur->Caption(), TraduireCle("EcnAffResultatProfesseurMoyenneParMatiere") + " ");
    EXPECT_TRUE(m->PanelAffichageMoyenne->isVisible());
    EXPECT_TRUE(m->ListeEleves->isVisible());
    EXPECT_TRUE(EtatResultatsProfesseursEcran.UnProfesseur);
    TVyxStringList* liste = m->ListeEleves->Liste;
    ASSERT_EQ(liste->RowCount(), liste->FixedRows() + int(m->Lignes.size()));
    EXPECT_EQ(liste->ColCount(), 2 + int(m->Colonnes.size()));
    EXPECT_EQ(TitreColonne(liste, 0), std::vector<std::string>{TraduireCle("TvlConstClasse")});
    const std::vector<std::string> moyenne = TitreColonne(liste, 1);
    ASSERT_EQ(moyenne.size(), 1u);
    EXPECT_TRUE(DebutCoupe(TraduireCle("TvlConstMoyenne"), moyenne[0])) << moyenne[0];
    EXPECT_EQ(NomColonneTriResultatProfesseurMoyenne, "1");
    const std::vector<LigneProfesseursLue> attendu = TableauAttendu(un, kTriProfesseursNoms);
    ASSERT_EQ(attendu.size(), m->Lignes.size());
    EXPECT_EQ(TextesLignes(liste, liste->FixedRows(), liste->RowCount() - 1), TextesAttendus(attendu, liste));
    // the strip: each column's average over the rows
    std::vector<std::string> bande;
    for (const ColonneResultatProfesseurMoyenne& col : m->Colonnes)
        if (const std::string t = NoteDuTableauEnTexte(col.Moyenne); !t.empty()) bande.push_back(t);
    const std::vector<std::string> lue = TextesLignes(m->ListeMoyennes, 0, 0);
    ASSERT_EQ(lue.size(), 1u);
    std::string attendueBande;
    for (const std::string& t : bande) attendueBande += (attendueBande.empty() ? "" : " | ") + t;
    EXPECT_EQ(lue[0], attendueBande.substr(0, lue[0].size()));
    test::SauverImage(f, "resultats-professeurs-moyennes-un-professeur-administrateur");

    // the next teacher added by a click with the control key
    ASSERT_EQ(profs->NombreLignesSelectionnees(), 1);
    const int suivante = profs->FixedRows() + profs->LigneSelectionnee(1);
    ASSERT_LT(suivante, profs->RowCount());
    profs->RectangleCellule(0, suivante, r);
    QTest::mouseClick(profs->Client(), Qt::LeftButton, Qt::ControlModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    const std::vector<uint32_t> deux = SelectionRessources[kVueRessourceProfesseurs].OrdreSelection();
    ASSERT_EQ(deux.size(), 2u);
    EXPECT_FALSE(EtatResultatsProfesseursEcran.UnProfesseur);
    EXPECT_EQ(m->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurMoyenneResultatsProfsSelect") + " ");
    EXPECT_EQ(m->PanelMoyenneProfesseur->Caption(), TraduireCle("EcnAffResultatProfesseurMoyenneDuNiveau") + " ");
    ASSERT_EQ(m->Lignes.size(), 2u);
    ASSERT_FALSE(m->Colonnes.empty());
    EXPECT_EQ(TextesLignes(liste, liste->FixedRows(), liste->RowCount() - 1), TextesAttendus(TableauAttendu(deux, kTriProfesseursNoms), liste));
    EXPECT_EQ(TitreColonne(liste, 0), std::vector<std::string>{TraduireCle("TvlConstProfesseur")});
    // by level: the level's cell over the subject's
    {
        const ColonneResultatProfesseurMoyenne& col = m->Colonnes[0];
        const std::string niveau = col.AvecNiveau ? TraduireCle("EcnAffResultatProfesseurMoyenneNiv") + " " + col.Niveau
                                                  : TraduireCle("EcnAffResultatProfesseurMoyenneSansNiveau") + " ";
        const std::vector<std::string> titre = TitreColonne(liste, 2);
        ASSERT_EQ(titre.size(), 2u);
        EXPECT_EQ(titre[0], niveau);
        EXPECT_TRUE(DebutCoupe(col.Matiere, titre[1])) << titre[1];
    }
    test::SauverImage(f, "resultats-professeurs-moyennes-deux-professeurs-administrateur");

    // sorted on the averages, then on the first subject column, by the cursor
    struct Tri {
        const char* Colonne;
        uint32_t Cle;
    };
    for (const Tri& tri : {Tri{"2", kTriProfesseursMoyenne}, Tri{"3", kTriProfesseursPremiereColonne}}) {
        SCOPED_TRACE(tri.Colonne);
        ASSERT_NO_FATAL_FAILURE(GlisserCurseurSur(m->ListeEleves, tri.Colonne));
        EXPECT_EQ(m->ListeEleves->LireColonneTri(1), tri.Colonne);
        EXPECT_EQ(NomColonneTriResultatProfesseurMoyenne, tri.Colonne);
        EXPECT_EQ(EtatResultatsProfesseursEcran.ColonneTri, tri.Cle);
        EXPECT_EQ(TextesLignes(liste, liste->FixedRows(), liste->RowCount() - 1), TextesAttendus(TableauAttendu(deux, tri.Cle), liste));
    }
    test::SauverImage(f, "resultats-professeurs-moyennes-tri-matiere-administrateur");

    // a click on a row's name selects it alone; a refresh keeps the sort column
    liste->RectangleCellule(0, liste->FixedRows() + 1, r);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(liste->LigneSelectionnee(1), 2);
    ActualiserResultatProfesseurMoyenne();
    EXPECT_EQ(m->ListeEleves->LireColonneTri(1), "3");
}

// A teacher logged in through the teacher's entry: the page is closed to him, whatever the tab kept.
TEST_F(ResultatsProfesseursDemo, ProfesseurConnecteSansLaPage) {
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kProfesseur = 2;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    PagesOnglets[kOngletResultats] = kPageResultatsProfesseurs;
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    EXPECT_FALSE(PageResultatsVisible(kPageResultatsProfesseurs));
    ASSERT_NE(OngletsResultats(), nullptr);
    EXPECT_FALSE(OngletsResultats()->isTabVisible(kPageResultatsProfesseurs));
    EXPECT_NE(PageResultatsCourante, kPageResultatsProfesseurs + 1);
    EXPECT_FALSE(ResultatProfesseurActif);
    EXPECT_FALSE(RegistreCoquille().Active("CmdResultatsProfesseursGraphiques"));
    FicheMenus()->ExecuterCommande("CmdResultatsProfesseursGraphiques", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(ResultatProfesseurActif) << "the menu item opens nothing for him";
    test::SauverImage(f, "resultats-professeur-connecte-sans-page-professeurs");
}

} // namespace
} // namespace tvl::essai_demo
