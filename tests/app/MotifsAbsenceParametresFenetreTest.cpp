// The absence and lateness reasons and the absence options of the settings dialog's absences tab,
// reached from the Paramètres menu and driven with the mouse and the keys: a reason recoloured,
// renamed to a label or a code another reason has and refused, a status changed and carried to
// the reason's absences, options set and read after the base is saved and reopened; and the same
// sub-pages read-only in consultation and for a teacher. For users made on the users screen: the
// letter and SMS templates chosen for a reason and for the pending-reason row, found again on the
// absences and lateness entered after, and the same columns read-only without the reasons' right.
#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "ParametresFenetreEssai.h"
#include "TextesDessines.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "admin/settings/MotifsAbsenceParametres.h"
#include "admin/settings/OngletAbsences.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/OuvertureBase.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "basefile/FichiersAnnexes.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

uint32_t MotifAbsenceNomme(const std::string& libelle) {
    for (uint32_t n : MotifsAbsenceNumeros())
        if (LireEnregistrement<MotifAbsence>(n)->Libelle.Texte() == libelle) return n;
    return 0;
}
MotifAbsence LireMotif(uint32_t n) { return *LireEnregistrement<MotifAbsence>(n); }
uint32_t MotifRetardNomme(const std::string& libelle) {
    for (uint32_t n : MotifsRetardNumeros())
        if (LireEnregistrement<MotifRetard>(n)->Libelle.Texte() == libelle) return n;
    return 0;
}

class MotifsAbsenceParametresFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    ::essai::GardeCrochet<int> sousPage_{SousPageAbsencesRetenue};
    ::essai::GardeCrochet<decltype(CoquilleEcrans.ChoisirCouleur)> couleur_{CoquilleEcrans.ChoisirCouleur};
    QTemporaryDir dossier;
    int couleursDemandees = 0;

    void SetUp() override {
        ParametresFenetreEssai::SetUp();
        // the colour dialog answers a blue
        CoquilleEcrans.ChoisirCouleur = [this](uint32_t& c) {
            ++couleursDemandees;
            c = 0x00FF8000;
            return true;
        };
    }

    // Settings > Absences from the menu, then the sub-page's tab clicked; `pendant` gets the pages.
    void OuvrirSousPage(int sousPage, const std::function<void(TPagesMotifs&)>& pendant) {
        ChoisirDansLeMenu("CmdParametresAbsences", [&](TFicheParamGeneraux*) { CliquerSousPage(sousPage, pendant); });
    }
    static void CliquerSousPage(int sousPage, const std::function<void(TPagesMotifs&)>& pendant) {
        ASSERT_NE(FicheParametreGrille, nullptr);
        QTabBar* barre = FicheParametreGrille->PageAbsences->tabBar();
        ASSERT_TRUE(FicheParametreGrille->PageAbsences->isTabVisible(sousPage));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(sousPage).center());
        TournerJusquAOisivete();
        ASSERT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), sousPage);
        ASSERT_EQ(FicheParametreGrille->Motifs->SousPage, sousPage);
        pendant(*FicheParametreGrille->Motifs);
    }
    // The list's column of that name, from 0.
    static int Colonne(TPagesMotifs& p, const std::string& colonne) {
        for (int i = 0; i < p.ListeMotifs->LireNombreColonnes(); ++i)
            if (p.ListeMotifs->LireNomColonneAffichee(i + 1) == colonne) return i;
        ADD_FAILURE() << "no column " << colonne;
        return -1;
    }
    // A reason's cell in the column of that name.
    static vcl::TRect RectCellule(TPagesMotifs& p, const std::string& colonne, uint32_t motif) {
        TVyxCustomList* l = p.ListeMotifs->Liste;
        const int col = Colonne(p, colonne);
        const int ligne = p.LigneDuMotif(motif);
        EXPECT_GT(ligne, 0);
        vcl::TRect r;
        l->RectangleCellule(col, l->FixedRows() + ligne - 1, r);
        // a row scrolled out of view has no rectangle: a click there would land on the creation row
        EXPECT_FALSE(r.Empty()) << colonne << " out of view";
        return r;
    }
    static QPoint Cellule(TPagesMotifs& p, const std::string& colonne, uint32_t motif) {
        const vcl::TRect r = RectCellule(p, colonne, motif);
        if (r.Empty()) return QPoint(-1, -1);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void DoubleCliquer(TPagesMotifs& p, const std::string& colonne, uint32_t motif) {
        const QPoint point = Cellule(p, colonne, motif);
        if (point.x() < 0) return;
        QTest::mouseDClick(p.ListeMotifs->Liste->Client(), Qt::LeftButton, {}, point);
        TournerJusquAOisivete();
    }
    // A double click on the cell, each in-place field that opens then given the next text and Enter;
    // the texts used up, Escape.
    static void Saisir(TPagesMotifs& p, const std::string& colonne, uint32_t motif, std::deque<std::string> textes) {
        Repondre(std::move(textes), [&] { DoubleCliquer(p, colonne, motif); });
    }
    // The creation row clicked, its fields answered so.
    static void Creer(TPagesMotifs& p, std::deque<std::string> textes) {
        Repondre(std::move(textes), [&] {
            TVyxCustomList* l = p.ListeMotifs->Liste;
            vcl::TRect r;
            l->RectangleCellule(1, l->FixedRows() - 1, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            TournerJusquAOisivete();
        });
    }
    // A reason's row chosen as the user does: the pending-reason row clicked (unless a row is
    // already selected), then the arrows pressed until the reason's row, scrolled into view on the
    // way, is the one selected.
    static void Choisir(TPagesMotifs& p, uint32_t motif) {
        TVyxCustomList* l = p.ListeMotifs->Liste;
        if (l->NombreLignesSelectionnees() != 1) {
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Cellule(p, "LibelleMotif", 0));
            TournerJusquAOisivete();
        }
        const int cible = p.LigneDuMotif(motif);
        for (int i = 0; i < 40 && l->LigneSelectionnee(1) != cible; ++i)
            QTest::keyClick(l, l->LigneSelectionnee(1) < cible ? Qt::Key_Down : Qt::Key_Up);
        TournerJusquAOisivete();
        ASSERT_EQ(l->NombreLignesSelectionnees(), 1);
        ASSERT_EQ(l->LigneSelectionnee(1), p.LigneDuMotif(motif));
    }
    // The sort cursor dragged by its picture and dropped over the column of that name.
    static void Deposer(TPagesMotifs& p, const std::string& colonne) {
        TCurseurTri* c = p.ListeMotifs->Curseur(1);
        const int x = p.ListeMotifs->LireAbscisseColonneNommee(colonne) + 10;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
        TournerJusquAOisivete();
    }
    // The codes of the reasons' rows, in the list's order, the pending-reason row left out.
    static std::vector<std::string> Codes(TPagesMotifs& p) {
        std::vector<std::string> codes;
        for (int ligne = 2; p.MotifDeLigne(ligne) != 0; ++ligne) codes.push_back(LireMotif(p.MotifDeLigne(ligne)).Code.Texte());
        return codes;
    }
    static void Repondre(std::deque<std::string> textes, const std::function<void()>& geste) {
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("essaiRepondu").toBool()) return;
            champ->setProperty("essaiRepondu", true);
            if (textes.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(textes.front().c_str()));
            textes.pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur.start(5);
        geste();
        EXPECT_TRUE(textes.empty());
    }
    // A pupil of a new class absent two mornings for that reason; the absences' record numbers.
    static std::vector<uint32_t> AbsencesPour(uint32_t motif) {
        std::vector<uint32_t> absences;
        EXPECT_TRUE(CreerClasse("6A"));
        EXPECT_TRUE(CreerEleve("MARTIN", "Paul", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        // two mornings of the first school days
        for (double jour = PremiereDate() + 7; absences.size() < 2 && jour < PremiereDate() + 30; ++jour) {
            uint32_t place = 0;
            if (!EssayerConvertirDateEnPlace(jour, place)) continue;
            EXPECT_TRUE(AbsenceCreer(eleve, motif, PremierePlaceDemiJournee(place), DernierePlaceDemiJournee(place), 0));
            absences.push_back(StockageNumeroRecordCourant(UniteAbsences().Table()));
        }
        EXPECT_EQ(absences.size(), 2u);
        return absences;
    }
    void Photo(const char* nom) {
        QTest::qWait(20);
        FicheParamGeneraux->grab().save(::essai::DossierArtefacts() + "/" + nom, "PNG");
    }
    std::string Chemin() const { return dossier.filePath("Motifs.TVL").toStdString(); }
};

// A reason recoloured through the colour dialog by a double click; then renamed to another
// reason's label, the same label in other letter case, and given another reason's code: each is
// refused with its message and the reason keeps its label and code; a free label is taken; the base
// saved and reopened keeps them.
TEST_F(MotifsAbsenceParametresFenetre, UnMotifRecoloreEtLesNomsPrisRefuses) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS"), maladie = MotifAbsenceNomme("MALADIE AVEC CERTIFICAT");
    ASSERT_NE(divers, 0u);
    ASSERT_NE(maladie, 0u);
    const std::string code = LireMotif(divers).Code.Texte();
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        EXPECT_EQ(p.ListeMotifs->parentWidget(), FicheParametreGrille->SousPages[spaMotifAbsence]);
        EXPECT_EQ(p.MotifDeLigne(1), 0u);
        EXPECT_EQ(p.LabelsMotifs[0]->text().toStdString(), "Motifs d'absence : " + std::to_string(MotifsAbsenceNombre()));
        DoubleCliquer(p, "Couleur", divers);
        EXPECT_EQ(couleursDemandees, 1);
        EXPECT_EQ(LireMotif(divers).Couleur, 0x00FF8000u);
        // the pending-reason row has no colour to change
        DoubleCliquer(p, "Couleur", 0);
        EXPECT_EQ(couleursDemandees, 1);

        const struct {
            const char* colonne;
            std::string texte;
            const char* cle;
        } refus[] = {
            {"LibelleMotif", "MALADIE AVEC CERTIFICAT", "EcnParametreGrilleLibelleAttribue"},
            {"LibelleMotif", "Maladie avec certificat", "EcnParametreGrilleLibelleAttribue"},
            {"Code", LireMotif(maladie).Code.Texte(), "EcnParametreGrilleCodeAttribue"},
        };
        for (const auto& r : refus) {
            SCOPED_TRACE(r.texte);
            messages.clear();
            // refused, the cell opens again on the former value: Escape leaves it
            Saisir(p, r.colonne, divers, {r.texte});
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], " " + TraduireCle(r.cle));
            EXPECT_EQ(LireMotif(divers).Libelle.Texte(), "DIVERS");
            EXPECT_EQ(LireMotif(divers).Code.Texte(), code);
        }
        // a free label is taken
        messages.clear();
        Saisir(p, "LibelleMotif", divers, {"AUTRES RAISONS"});
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(LireMotif(divers).Libelle.Texte(), "AUTRES RAISONS");
        Photo("parametres-motifs-absence-administrateur.png");
    });
    EnregistrerFermerRouvrir(Chemin());
    const uint32_t relu = MotifAbsenceNomme("AUTRES RAISONS");
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(LireMotif(relu).Couleur, 0x00FF8000u);
    EXPECT_EQ(LireMotif(relu).Code.Texte(), code);
    EXPECT_NE(MotifAbsenceNomme("MALADIE AVEC CERTIFICAT"), 0u);
}

// A new base gives the code RF to two reasons of each kind: a colour, a status and a label changed
// on either of them are taken, without the message of a code already given; on both sub-pages.
TEST_F(MotifsAbsenceParametresFenetre, UnCodeEnDoubleNEmpechePasLesAutresChangements) {
    const uint32_t fse = MotifAbsenceNomme("REUNION FSE"), famille = MotifAbsenceNomme("RAISON FAMILIALE");
    const uint32_t fseRetard = MotifRetardNomme("REUNION FSE"), familleRetard = MotifRetardNomme("RAISONS FAMILIALES");
    ASSERT_TRUE(fse && famille && fseRetard && familleRetard);
    ASSERT_EQ(LireMotif(fse).Code.Texte(), LireMotif(famille).Code.Texte());
    ASSERT_EQ(LireEnregistrement<MotifRetard>(fseRetard)->Code.Texte(), LireEnregistrement<MotifRetard>(familleRetard)->Code.Texte());
    const uint8_t sante = LireMotif(famille).CauseSante;
    messages.clear();
    // each row brought into view by the keys first
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        Choisir(p, fse);
        DoubleCliquer(p, "Couleur", fse);
        Choisir(p, famille);
        DoubleCliquer(p, "Sante", famille);
        Saisir(p, "LibelleMotif", famille, {"RAISONS DE FAMILLE"});
        CliquerSousPage(spaMotifRetard, [&](TPagesMotifs& r) {
            Choisir(r, fseRetard);
            DoubleCliquer(r, "Couleur", fseRetard);
            Choisir(r, familleRetard);
            Saisir(r, "LibelleMotif", familleRetard, {"RAISONS DE FAMILLE"});
        });
    });
    EXPECT_EQ(messages, std::vector<std::string>{});
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(LireMotif(MotifAbsenceNomme("REUNION FSE")).Couleur, 0x00FF8000u);
    ASSERT_NE(MotifAbsenceNomme("RAISONS DE FAMILLE"), 0u);
    EXPECT_EQ(LireMotif(MotifAbsenceNomme("RAISONS DE FAMILLE")).CauseSante, sante ? 0 : 1);
    EXPECT_EQ(LireEnregistrement<MotifRetard>(MotifRetardNomme("REUNION FSE"))->Couleur, 0x00FF8000u);
    EXPECT_NE(MotifRetardNomme("RAISONS DE FAMILLE"), 0u);
}

// A status toggled on a reason that two absences carry: health answered Yes reaches both absences,
// admissible answered No stays on the reason alone; the exemption asked first and declined changes
// nothing. Read again after the base is saved and reopened.
TEST_F(MotifsAbsenceParametresFenetre, UnStatutChangeEstLuSurSesAbsences) {
    const uint32_t motif = MotifAbsenceNomme("DIVERS");
    ASSERT_NE(motif, 0u);
    const MotifAbsence avant = LireMotif(motif);
    const std::vector<uint32_t> absences = AbsencesPour(motif);
    ASSERT_EQ(absences.size(), 2u);
    for (uint32_t a : absences) ASSERT_EQ(LireEnregistrement<Absence>(a)->CauseSante, avant.CauseSante);

    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        reponses = {vcl::mrYes};
        messages.clear();
        DoubleCliquer(p, "Sante", motif);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("EcnParametreGrilleModifierCauseSante") + " DIVERS?");
        reponses = {vcl::mrNo};
        DoubleCliquer(p, "Recevable", motif);
        reponses = {vcl::mrNo};
        messages.clear();
        DoubleCliquer(p, "Dispense", motif);
        EXPECT_EQ(messages.size(), 1u);
        Photo("parametres-motifs-absence-statuts-administrateur.png");
    });
    EnregistrerFermerRouvrir(Chemin());
    const MotifAbsence apres = LireMotif(MotifAbsenceNomme("DIVERS"));
    EXPECT_EQ(apres.CauseSante, avant.CauseSante ? 0 : 1);
    EXPECT_EQ(apres.Recevable, avant.Recevable ? 0 : 1);
    EXPECT_EQ(apres.Dispense, avant.Dispense);
    ASSERT_EQ(AbsencesNombre(), 2u);
    for (uint32_t a : absences) {
        const auto lue = LireEnregistrement<Absence>(a);
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->Motif, MotifAbsenceNomme("DIVERS"));
        EXPECT_EQ(lue->CauseSante, apres.CauseSante);
        EXPECT_EQ(lue->Recevable, avant.Recevable);
    }
}

// A reason created on the creation row, its code then its label typed: it comes yellow, admissible
// and outside. A label taken in other letter case creates nothing and says so. A reason that
// absences carry stays when the Delete key is pressed on it, with its message; the new one goes with
// the delete button. The base saved and reopened agrees.
TEST_F(MotifsAbsenceParametresFenetre, UnMotifCreeEtUnMotifUtiliseGarde) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS"), nombre = MotifsAbsenceNombre();
    ASSERT_EQ(AbsencesPour(divers).size(), 2u);
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        ASSERT_EQ(p.ListeMotifs->Liste->FixedRows(), 2);
        messages.clear();
        Creer(p, {"ZZ", "Divers"});
        EXPECT_EQ(messages, std::vector<std::string>{" " + TraduireCle("EcnParametreGrilleLibelleAttribue")});
        EXPECT_EQ(MotifsAbsenceNombre(), nombre);
        messages.clear();
        Creer(p, {"ZZ", "SORTIE PEDAGOGIQUE"});
        EXPECT_TRUE(messages.empty());
        const uint32_t cree = MotifAbsenceNomme("SORTIE PEDAGOGIQUE");
        ASSERT_NE(cree, 0u);
        const MotifAbsence m = LireMotif(cree);
        EXPECT_EQ(m.Code.Texte(), "ZZ");
        EXPECT_EQ(m.Couleur, 0x0000FFFFu);
        EXPECT_EQ(std::vector<int>({m.Recevable, m.HorsEtablissement, m.CauseSante, m.Dispense}), std::vector<int>({1, 1, 0, 0}));
        EXPECT_EQ(p.LabelsMotifs[0]->text().toStdString(), "Motifs d'absence : " + std::to_string(nombre + 1));

        Choisir(p, divers);
        QTest::keyClick(p.ListeMotifs->Liste, Qt::Key_Delete);
        TournerJusquAOisivete();
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreGrilleSupprMotifA")});
        EXPECT_EQ(MotifAbsenceNomme("DIVERS"), divers);
        Choisir(p, cree);
        QTest::mouseClick(p.BtnSuppressionMotif[0], Qt::LeftButton);
        TournerJusquAOisivete();
        EXPECT_EQ(MotifAbsenceNomme("SORTIE PEDAGOGIQUE"), 0u);
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(MotifsAbsenceNombre(), nombre);
    EXPECT_NE(MotifAbsenceNomme("DIVERS"), 0u);
    EXPECT_EQ(MotifAbsenceNomme("SORTIE PEDAGOGIQUE"), 0u);
}

// The sort cursor dropped on the code column sorts the reasons by code, dropped back on it inverts
// the order; the pending-reason row stays first and the selection follows its reason, so that the
// Delete key then removes that reason and not the one now on its former row.
TEST_F(MotifsAbsenceParametresFenetre, LeTriGardeLaSelectionSurSonMotif) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS"), nombre = MotifsAbsenceNombre();
    ASSERT_NE(divers, 0u);
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        ASSERT_EQ(p.ListeMotifs->LireColonneTri(1), "LibelleMotif");
        Choisir(p, divers);
        const int parLibelle = p.LigneDuMotif(divers);
        Deposer(p, "Code");
        ASSERT_EQ(p.ListeMotifs->LireColonneTri(1), "Code");
        const std::vector<std::string> croissants = Codes(p);
        EXPECT_EQ(croissants.size(), nombre);
        EXPECT_TRUE(std::is_sorted(croissants.begin(), croissants.end()));
        ASSERT_NE(p.LigneDuMotif(divers), parLibelle) << "the sort moves the reason";
        EXPECT_EQ(p.ListeMotifs->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(p.ListeMotifs->LigneSelectionnee(1), p.LigneDuMotif(divers));
        Deposer(p, "Code");
        const std::vector<std::string> decroissants = Codes(p);
        EXPECT_EQ(decroissants.size(), nombre);
        EXPECT_TRUE(std::is_sorted(decroissants.rbegin(), decroissants.rend()));
        EXPECT_EQ(decroissants.front(), croissants.back());
        EXPECT_EQ(p.MotifDeLigne(1), 0u);
        EXPECT_EQ(p.ListeMotifs->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(p.ListeMotifs->LigneSelectionnee(1), p.LigneDuMotif(divers));
        Photo("parametres-motifs-absence-tri-code-inverse-administrateur.png");
        messages.clear();
        QTest::keyClick(p.ListeMotifs->Liste, Qt::Key_Delete);
        TournerJusquAOisivete();
        EXPECT_TRUE(messages.empty());
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(MotifsAbsenceNombre(), nombre - 1);
    EXPECT_EQ(MotifAbsenceNomme("DIVERS"), 0u);
    EXPECT_NE(MotifAbsenceNomme("CONVOCATION ADMINISTRATIV"), 0u);
}

// A click on the lateness tab while a reason's label is being typed only ends the entry, which is
// written: the sub-page stays on the absence reasons under the list; a second click changes it.
TEST_F(MotifsAbsenceParametresFenetre, UnClicSurUnOngletPendantLaSaisieLaValideSeulement) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS");
    ASSERT_NE(divers, 0u);
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        QTabBar* barre = FicheParametreGrille->PageAbsences->tabBar();
        const QPoint retard = barre->tabRect(spaMotifRetard).center();
        bool clique = false;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (clique || !champ || !champ->isVisible()) return;
            clique = true;
            champ->selectAll();
            QTest::keyClicks(champ, "AUTRES RAISONS");
            QTest::mouseClick(barre, Qt::LeftButton, {}, retard);
        });
        minuteur.start(5);
        DoubleCliquer(p, "LibelleMotif", divers);
        minuteur.stop();
        ASSERT_TRUE(clique);
        EXPECT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), int(spaMotifAbsence));
        EXPECT_EQ(p.SousPage, int(spaMotifAbsence));
        EXPECT_EQ(LireMotif(divers).Libelle.Texte(), "AUTRES RAISONS");
        EXPECT_FALSE(ChampSaisieSimple && ChampSaisieSimple->isVisible());
        QTest::mouseClick(barre, Qt::LeftButton, {}, retard);
        TournerJusquAOisivete();
        EXPECT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), int(spaMotifRetard));
        EXPECT_EQ(p.ListeMotifs->parentWidget(), FicheParametreGrille->SousPages[spaMotifRetard]);
        EXPECT_EQ(p.ListeMotifs->LireNumeroColonne("Recevable"), -1);
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_NE(MotifAbsenceNomme("AUTRES RAISONS"), 0u);
}

// On the options sub-page: automatic settling and the roll calls not made ticked with the mouse,
// the default lateness typed and left with Enter; the base saved and reopened reads them, and the
// sub-page reopened shows them. The lateness reasons' sub-page shows its own list.
TEST_F(MotifsAbsenceParametresFenetre, LesOptionsRelues) {
    const bool reglement = ReglementAbsenceAuto(), appels = VisibiliteAppelsNonFaits();
    OuvrirSousPage(spaOptions, [&](TPagesMotifs& p) {
        ASSERT_TRUE(p.CBReglementAbsenceAuto->isEnabled());
        QTest::mouseClick(p.CBReglementAbsenceAuto, Qt::LeftButton, {}, QPoint(8, p.CBReglementAbsenceAuto->height() / 2));
        QTest::mouseClick(p.CBAfficherAppelsNonFaits, Qt::LeftButton, {}, QPoint(8, p.CBAfficherAppelsNonFaits->height() / 2));
        QTest::mouseDClick(p.OVCDureeRetardDefaut, Qt::LeftButton);
        p.OVCDureeRetardDefaut->selectAll();
        QTest::keyClicks(p.OVCDureeRetardDefaut, "15");
        QTest::keyClick(p.OVCDureeRetardDefaut, Qt::Key_Return);
        TournerJusquAOisivete();
        EXPECT_EQ(DureeRetardDefaut(), 15);
        Photo("parametres-options-absences-administrateur.png");
        CliquerSousPage(spaMotifRetard, [](TPagesMotifs& r) {
            EXPECT_EQ(r.ListeMotifs->parentWidget(), FicheParametreGrille->SousPages[spaMotifRetard]);
            EXPECT_EQ(r.ListeMotifs->LireNumeroColonne("Recevable"), -1);
            EXPECT_GT(r.ListeMotifs->LireNumeroColonne("LibelleMotif"), 0);
        });
        Photo("parametres-motifs-retard-administrateur.png");
    });
    EXPECT_EQ(ReglementAbsenceAuto(), !reglement);
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(ReglementAbsenceAuto(), !reglement);
    EXPECT_EQ(VisibiliteAppelsNonFaits(), !appels);
    EXPECT_EQ(DureeRetardDefaut(), 15);
    OuvrirSousPage(spaOptions, [&](TPagesMotifs& p) {
        EXPECT_EQ(p.CBReglementAbsenceAuto->isChecked(), !reglement);
        EXPECT_EQ(p.CBAfficherAppelsNonFaits->isChecked(), !appels);
        EXPECT_EQ(p.OVCDureeRetardDefaut->text().toStdString(), "15");
    });
}

// "Archiver les courriers" unticked with the mouse on the options sub-page: a letter archived then
// leaves no file in the archive folder; ticked again, it does.
TEST_F(MotifsAbsenceParametresFenetre, ArchiverLesCourriersDecocheNeGardePlusDeFichier) {
    ::essai::GardeCrochet<uint8_t> archivage{Configuration.ArchiverCourriers};
    // a base saved under its name has its letter folders
    EnregistrerFermerRouvrir(Chemin());
    Configuration.ArchiverCourriers = 1;
    OuvrirSousPage(spaOptions, [&](TPagesMotifs& p) {
        ASSERT_TRUE(p.CBArchiverCourriers->isEnabled());
        ASSERT_TRUE(p.CBArchiverCourriers->isChecked());
        QTest::mouseClick(p.CBArchiverCourriers, Qt::LeftButton, {}, QPoint(8, p.CBArchiverCourriers->height() / 2));
        TournerJusquAOisivete();
        Photo("parametres-options-absences-sans-archivage-administrateur.png");
    });
    EXPECT_EQ(Configuration.ArchiverCourriers, 0);
    InitialiserDossiersCourrier();
    const QDir archive(QString::fromStdString(RepertoireArchive()));
    ASSERT_FALSE(RepertoireArchive().empty());
    const QStringList avant = archive.entryList(QDir::Files);
    TTvlCourrier lettre;
    lettre.DefinirRtf("{\\rtf1 lettre}");
    std::string nom = "x";
    EXPECT_TRUE(lettre.Archiver(0, 1, nom));
    EXPECT_EQ(nom, "");
    EXPECT_EQ(archive.entryList(QDir::Files), avant);
    OuvrirSousPage(spaOptions, [&](TPagesMotifs& p) {
        EXPECT_FALSE(p.CBArchiverCourriers->isChecked());
        QTest::mouseClick(p.CBArchiverCourriers, Qt::LeftButton, {}, QPoint(8, p.CBArchiverCourriers->height() / 2));
        TournerJusquAOisivete();
    });
    EXPECT_EQ(Configuration.ArchiverCourriers, 1);
    EXPECT_TRUE(lettre.Archiver(0, 1, nom));
    EXPECT_FALSE(nom.empty());
}

// For a teacher and in consultation the tab opens on the absence reasons read-only: one fixed row,
// no entry, the delete buttons and the options disabled; a double click changes nothing.
TEST_F(MotifsAbsenceParametresFenetre, LectureSeulePourUnEnseignantEtEnConsultation) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    EnregistrerFermerRouvrir(Chemin());
    const uint32_t motif = MotifAbsenceNomme("DIVERS");
    const uint32_t couleur = LireMotif(motif).Couleur;
    const struct {
        const char* qui;
        std::function<bool()> connecter;
    } cas[] = {
        // the teacher first: the consultation login starts afresh, without him
        {"enseignant", [&] { return connexion_.ConnecterProfesseurSansFenetre(professeur); }},
        {"consultation", [&] { return connexion_.Connecter(::essai::kConsultation); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.qui);
        ASSERT_TRUE(c.connecter());
        DansLaFenetre([] { OuvrirParametresGeneraux(opAbsences, spaMotifAbsence); }, [&](TFicheParamGeneraux* d) {
            ASSERT_NE(FicheParametreGrille, nullptr);
            TPagesMotifs& p = *FicheParametreGrille->Motifs;
            EXPECT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), int(spaMotifAbsence));
            EXPECT_FALSE(p.Modifiable());
            EXPECT_EQ(p.ListeMotifs->Liste->FixedRows(), 1);
            for (TVyxSpeedButton* b : p.BtnSuppressionMotif) EXPECT_FALSE(b->Enabled());
            EXPECT_FALSE(p.CBReglementAbsenceAuto->isEnabled());
            EXPECT_TRUE(p.OVCDureeRetardDefaut->isReadOnly());
            DoubleCliquer(p, "Couleur", motif);
            DoubleCliquer(p, "Sante", motif);
            EXPECT_EQ(couleursDemandees, 0);
            QTest::qWait(20);
            d->grab().save(::essai::DossierArtefacts() + "/parametres-motifs-absence-" + c.qui + ".png", "PNG");
        });
        EXPECT_EQ(LireMotif(motif).Couleur, couleur);
    }
    EXPECT_FALSE(BaseModifiee());
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kAdministrateurEcran{"AD", "ADMIN"};
constexpr ::essai::CompteEssai kVieScolaireEcran{"VS", "ECOLE"};

std::string LibelleLettre(uint32_t n) {
    const auto l = n ? LireEnregistrement<LettreType>(UniteLettresTypes(), n) : std::nullopt;
    return l ? l->Libelle.Texte() : std::string();
}
std::string LibelleSMS(uint32_t n) {
    const auto s = n ? LireEnregistrement<SMSType>(UniteSMSTypes(), n) : std::nullopt;
    return s ? s->Libelle.Texte() : std::string();
}
// The parameters name their templates by ident.
std::string LibelleLettreDIdent(uint32_t ident) {
    TPositionSauvee garde(UniteLettresTypes().Table());
    return ident && TrouverLettreTypeParIdent(ident) ? LireLibelleLettreType() : std::string();
}
std::string LibelleSMSDIdent(uint32_t ident) {
    TPositionSauvee garde(UniteSMSTypes().Table());
    return ident && ChercherSMSTypeParIdent(ident) ? RecupererLibelleSMSType() : std::string();
}

// The settings dialog for users made on the users screen and logged in through the login window:
// "AD" in the administrators' group, SMS about absences allowed; "VS" in the group "Vie scolaire",
// whose boxes of creating reasons and of SMS are unticked on its absences page.
class ModelesMotifsFenetre : public MotifsAbsenceParametresFenetre {
public:
    void SetUp() override {
        using essai_comptes::DroitDecoche;
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            CheminFichierProfils,
            {{kAdministrateurEcran, "Administrateur"},
             {kVieScolaireEcran, "Vie scolaire", "Vie scolaire",
              {{"GBAbsence", "SBCreationMotif", Droit::SBCreationMotif}, {"GBAbsence", "SBAutoriserSMS", Droit::SBAutoriserSMS}},
              {Droit::SBAccesAbsences, Droit::SBSaisieAbsence}}}));
        compte_ = kAdministrateurEcran;
        MotifsAbsenceParametresFenetre::SetUp();
    }

    // A double click on the template cell, the chooser that opens answered: the row of the template
    // of that label clicked ("" for the row without template), then Valider. `listes` gets the
    // labels of the rows it offered.
    void ChoisirModele(TPagesMotifs& p, const std::string& colonne, uint32_t motif, const std::string& libelle,
                       std::vector<std::string>* listes = nullptr) {
        const bool sms = colonne == "SMSType";
        bool vu = false;
        test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
            vu = true;
            int position = 0;
            for (int r = 1; AllerALigneSelection(r) && LigneSel().Affichee; ++r) {
                const uint32_t e = LigneSel().Element;
                const std::string l = sms ? LibelleSMS(e) : LibelleLettre(e);
                if (listes) listes->push_back(l);
                if (l == libelle) position = r;
            }
            if (position == 0) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
            TVyxStringList* l = d->ListeSelection->Liste;
            vcl::TRect r;
            l->RectangleCellule(0, position - 1 + l->FixedRows(), r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        });
        DoubleCliquer(p, colonne, motif);
        EXPECT_TRUE(vu) << "no chooser under " << colonne;
    }
    // The text the list draws in a reason's cell.
    static std::string TexteVu(TPagesMotifs& p, const std::string& colonne, uint32_t motif) {
        QWidget* client = p.ListeMotifs->Liste->Client();
        ::essai::TextesDessines dessin(client->size());
        client->render(&dessin);
        std::string t;
        for (const std::string& x : dessin.Dans(RectCellule(p, colonne, motif))) t += x;
        return t;
    }
    static int Largeur(TPagesMotifs& p, const std::string& colonne) {
        return p.ListeMotifs->LireNumeroColonne(colonne) > 0 ? p.ListeMotifs->LireLargeurColonneNommee(colonne) : -1;
    }
};

// The administrator made on the users screen chooses with the mouse, under the cells, a letter and
// an SMS template for a reason and a letter for the pending-reason row, on both sub-pages: each
// chooser offers the templates of its kind only, the cells show the labels chosen; the base saved
// and reopened keeps them on the reasons and in the base's parameters, and the absences and
// lateness entered then carry them, which is what the mail merge reads.
TEST_F(ModelesMotifsFenetre, LesModelesChoisisALaSourisSontCeuxDesEvenementsSaisis) {
    ASSERT_EQ(CodeUtilisateurCourant, "AD");
    const uint32_t divers = MotifAbsenceNomme("DIVERS"), retard = MotifRetardNomme("RAISONS FAMILIALES");
    ASSERT_TRUE(divers && retard);
    const std::string smsAbsence = TraduireCle("TvlSMSTypeSMSAbsence"), smsRetard = TraduireCle("TvlSMSTypeSMSRetard");
    std::vector<std::string> offertesAbsence, offertesRetard, offertsSMS;
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        // with the SMS right, the label cedes its place to the SMS column
        EXPECT_EQ(Largeur(p, "LibelleMotif"), 104);
        EXPECT_EQ(Largeur(p, "LettreType"), 90);
        EXPECT_EQ(Largeur(p, "SMSType"), 90);
        ChoisirModele(p, "LettreType", divers, "1er rappel-Absence", &offertesAbsence);
        ChoisirModele(p, "SMSType", divers, smsAbsence, &offertsSMS);
        ChoisirModele(p, "LettreType", 0, "1er envoi-Absence");
        EXPECT_EQ(LibelleLettre(LireMotif(divers).LettreType), "1er rappel-Absence");
        EXPECT_EQ(LibelleSMS(LireMotif(divers).SMSType), smsAbsence);
        EXPECT_EQ(TexteVu(p, "LettreType", divers), "1er rappel-Absence");
        EXPECT_EQ(TexteVu(p, "SMSType", divers), smsAbsence);
        EXPECT_EQ(TexteVu(p, "LettreType", 0), "1er envoi-Absence");
        // the cell's hint names the template, which the column's width may cut
        EXPECT_EQ(p.ListeMotifs->OnVyxHint(nullptr, Colonne(p, "LettreType"), p.ListeMotifs->Liste->FixedRows() + p.LigneDuMotif(divers) - 1),
                  "1er rappel-Absence");
        Photo("parametres-motifs-absence-modeles-administrateur.png");
        CliquerSousPage(spaMotifRetard, [&](TPagesMotifs& r) {
            EXPECT_EQ(Largeur(r, "LibelleMotif"), 160);
            EXPECT_EQ(Largeur(r, "LettreType"), 110);
            EXPECT_EQ(Largeur(r, "SMSType"), 110);
            ChoisirModele(r, "LettreType", 0, "1er envoi-Retard", &offertesRetard);
            ChoisirModele(r, "SMSType", 0, smsRetard);
            ChoisirModele(r, "LettreType", retard, "1er envoi-Retard");
            // the row without template takes the template off again
            ChoisirModele(r, "LettreType", retard, "");
            EXPECT_EQ(TexteVu(r, "LettreType", 0), "1er envoi-Retard");
            EXPECT_EQ(TexteVu(r, "LettreType", retard), "");
            EXPECT_EQ(TexteVu(r, "SMSType", 0), smsRetard);
            Photo("parametres-motifs-retard-modeles-administrateur.png");
        });
    });
    // the absences' chooser: the row without template, then the absence letters, not the lateness one
    EXPECT_EQ(offertesAbsence, (std::vector<std::string>{"", "1er envoi-Absence", "1er rappel-Absence", "2eme rappel-Absence"}));
    EXPECT_EQ(offertesRetard, (std::vector<std::string>{"", "1er envoi-Retard"}));
    EXPECT_EQ(offertsSMS.size(), 1 + SMSTypesCompter());
    EXPECT_TRUE(std::find(offertsSMS.begin(), offertsSMS.end(), smsAbsence) != offertsSMS.end());

    EnregistrerFermerRouvrir(Chemin());
    const uint32_t relu = MotifAbsenceNomme("DIVERS"), reluRetard = MotifRetardNomme("RAISONS FAMILIALES");
    EXPECT_EQ(LibelleLettre(LireMotif(relu).LettreType), "1er rappel-Absence");
    EXPECT_EQ(LibelleSMS(LireMotif(relu).SMSType), smsAbsence);
    EXPECT_EQ(LireEnregistrement<MotifRetard>(reluRetard)->LettreType, 0u);
    EXPECT_EQ(LibelleLettreDIdent(LettreTypeAbsenceDeMotifInconnu()), "1er envoi-Absence");
    EXPECT_EQ(LibelleLettreDIdent(LettreTypeRetardDeMotifInconnu()), "1er envoi-Retard");
    EXPECT_EQ(LibelleSMSDIdent(SMSTypeRetardDeMotifInconnu()), smsRetard);
    EXPECT_EQ(SMSTypeAbsenceDeMotifInconnu(), 0u);

    // a morning absent for the reason, the afternoon without reason, a lateness without reason
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(CreerEleve("MARTIN", "Paul", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    uint32_t place = 0;
    for (double jour = PremiereDate() + 7; jour < PremiereDate() + 30 && !EssayerConvertirDateEnPlace(jour, place); ++jour) {}
    ASSERT_NE(place, 0u);
    ASSERT_TRUE(AbsenceCreer(eleve, relu, PremierePlaceDemiJournee(place), DernierePlaceDemiJournee(place), 0));
    const Absence avecMotif = *LireEnregistrement<Absence>(StockageNumeroRecordCourant(UniteAbsences().Table()));
    const uint32_t apresMidi = DernierePlaceDemiJournee(place) + 1;
    ASSERT_TRUE(AbsenceCreer(eleve, 0, PremierePlaceDemiJournee(apresMidi), DernierePlaceDemiJournee(apresMidi), 0));
    const Absence sansMotif = *LireEnregistrement<Absence>(StockageNumeroRecordCourant(UniteAbsences().Table()));
    ASSERT_TRUE(RetardCreer(eleve, place, 0, 0, "", 5));
    const Retard retardSansMotif = *LireEnregistrement<Retard>(StockageNumeroRecordCourant(UniteRetards().Table()));
    EXPECT_EQ(LibelleLettre(avecMotif.LettreType), "1er rappel-Absence");
    EXPECT_EQ(LibelleLettre(sansMotif.LettreType), "1er envoi-Absence");
    EXPECT_EQ(LibelleLettre(retardSansMotif.LettreType), "1er envoi-Retard");
    // a letter to send: due at once
    EXPECT_EQ(avecMotif.DateEcheance, 1.0);
    EXPECT_EQ(sansMotif.DateEcheance, 1.0);
}

// "VS", made on the users screen in a group without the right to create reasons nor to send SMS,
// reaches the same sub-pages from the menu: no SMS column, the label 194 and 270 wide, the templates
// shown read-only; a double click on a template cell opens no chooser and the base stays as it was.
TEST_F(ModelesMotifsFenetre, SansLeDroitDesMotifsLesModelesSontEnLectureSeule) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS");
    ASSERT_NE(divers, 0u);
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) { ChoisirModele(p, "LettreType", divers, "1er rappel-Absence"); });
    EnregistrerFermerRouvrir(Chemin());
    ASSERT_TRUE(connexion_.Connecter(kVieScolaireEcran));
    TournerJusquAOisivete();
    const uint32_t motif = MotifAbsenceNomme("DIVERS");
    const uint32_t avant = LireMotif(motif).LettreType, parametre = LettreTypeAbsenceDeMotifInconnu();
    bool choixOuvert = false;
    test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
        choixOuvert = true;
        QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
    });
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        EXPECT_FALSE(p.Modifiable());
        EXPECT_EQ(p.ListeMotifs->Liste->FixedRows(), 1);
        EXPECT_EQ(p.ListeMotifs->LireNumeroColonne("SMSType"), -1);
        EXPECT_EQ(Largeur(p, "LibelleMotif"), 194);
        EXPECT_EQ(Largeur(p, "LettreType"), 90);
        EXPECT_EQ(TexteVu(p, "LettreType", motif), "1er rappel-Absence");
        DoubleCliquer(p, "LettreType", motif);
        DoubleCliquer(p, "LettreType", 0);
        Photo("parametres-motifs-absence-modeles-vie-scolaire-sans-droit-motifs.png");
        CliquerSousPage(spaMotifRetard, [&](TPagesMotifs& r) {
            EXPECT_EQ(r.ListeMotifs->LireNumeroColonne("SMSType"), -1);
            EXPECT_EQ(Largeur(r, "LibelleMotif"), 270);
            EXPECT_EQ(Largeur(r, "LettreType"), 110);
            DoubleCliquer(r, "LettreType", 0);
        });
    });
    EXPECT_FALSE(choixOuvert);
    EXPECT_EQ(LireMotif(motif).LettreType, avant);
    EXPECT_EQ(LettreTypeAbsenceDeMotifInconnu(), parametre);
    EXPECT_FALSE(BaseModifiee());
}

} // namespace
} // namespace tvl
