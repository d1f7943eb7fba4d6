// The sanctions page in the real program on the demonstration base, driven with the mouse and the
// keys by users logged in through the login window, each change read back from the base saved and
// opened again. The administrator creates sanctions through the creation row and its dialog for
// three pupils clicked in the docked pupil panel, each in a new pupil file, and for one pupil into
// his behaviour file ticked in the dialog; he sets the afternoon on two exclusions selected with
// Ctrl-click, and deletes two sanctions at once with the Delete key. A connected teacher sees the
// page's first button alone, and enters sanctions only with his profile's right; a consulting user
// selects, edits and deletes nothing. On the sanction list, reached by the page's second button, a
// comment is typed in place, and the entry window beside it floats by its pin and, closed, goes
// off.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "PunitionsEssai.h"
#include "SanctionsEssai.h"
#include "ScenarioEssai.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/CreationSanction.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "schoollife/discipline/PageSanctions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {
namespace {

class SanctionsDemo : public essai_demo::SanctionsSurDemo {
public:
    // What the creation dialog showed before it was validated.
    struct DialogueCreation {
        bool Ouvert = false;
        bool PartieDossier = false;
        std::vector<uint32_t> Dossiers;
        bool DossierExistant = false;
    };
    // The creation row clicked; the dialog answered with the mouse: the nature and the behaviour
    // object clicked in their lists, with `cocher` the first file listed ticked, then Valider.
    static DialogueCreation CreerParLaLigneDeCreation(uint32_t nature, uint32_t rangObjet, bool cocher) {
        DialogueCreation vu;
        TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
        EXPECT_NE(v, nullptr);
        if (!v) return vu;
        test::Repondeur<TFicheCreationSanction> r([&](TFicheCreationSanction* d) {
            vu.Ouvert = true;
            vu.PartieDossier = !d->PanelFondDossier->isHidden();
            for (const auto& l : d->Dossiers) vu.Dossiers.push_back(l.Dossier);
            auto cliquer = [](TVyxStringList* l, int position, int colonne) {
                vcl::TRect c;
                l->RectangleCellule(colonne, position + l->FixedRows() - 1, c);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(c));
            };
            cliquer(d->ListeSanction,
                    int(StockagePositionDuRecord(UniteNaturesSanction().Table(), nature, UniteNaturesSanction().Description().IndexNom)), 0);
            cliquer(d->ListeMotifSanction, int(rangObjet), 0);
            if (cocher && vu.PartieDossier) cliquer(d->ListeDossier, 1, 0);
            vu.DossierExistant = d->RBDossierExistant->isChecked();
            QApplication::processEvents();
            test::SauverImage(d, cocher ? "demo-creation-sanction-dossier-administrateur" : "demo-creation-sanction-administrateur");
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        auto* l = v->ListeSanction->Liste;
        vcl::TRect creation;
        l->RectangleCellule(0, l->FixedRows() - 1, creation);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(creation));
        essai_coquille::TournerJusquAOisivete();
        return vu;
    }
    // The sanctions of the base whose Ident is not among those of `avant`.
    static std::vector<Sanction> Nouvelles(const std::vector<Sanction>& avant) {
        std::vector<Sanction> v;
        for (const Sanction& s : Sanctions())
            if (std::none_of(avant.begin(), avant.end(), [&](const Sanction& a) { return a.Ident == s.Ident; })) v.push_back(s);
        return v;
    }
    static std::map<uint32_t, Sanction> ParIdent() {
        std::map<uint32_t, Sanction> m;
        for (const Sanction& s : Sanctions()) m[s.Ident] = s;
        return m;
    }
    static uint32_t Ident(uint32_t sanction) { return LireEnregistrement<Sanction>(sanction)->Ident; }
    // A behaviour file of the pupil without any element; its record number.
    static uint32_t DossierComportement(uint32_t eleve, uint32_t objet) {
        Dossier d;
        DossierVider(d);
        d.Categorie = 0;
        d.Eleve = eleve;
        d.Objet = objet;
        d.Date = Aujourdhui();
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    // A sanction of that kind for every pupil of the class.
    static std::vector<uint32_t> SanctionsDeLaClasse(const std::string& classe, uint8_t genre, float duree = 0) {
        std::vector<uint32_t> v;
        for (uint32_t e : ElevesDeLaClasse(classe)) v.push_back(CreerSanction(e, genre, ObjetComportement(1), duree));
        return v;
    }
    // The entry window's controls that change a sanction, and whether each can be used.
    static std::map<std::string, bool> ControlesSaisie() {
        std::map<std::string, bool> m;
        TFicheSaisieSanction* s = FicheSaisieSanction();
        if (!s) return m;
        for (QWidget* w : std::initializer_list<QWidget*>{s->DTDateDemande, s->ComboObjet, s->CBDuree, s->CBTypeDuree, s->CBDecideur,
                                                          s->DTSanctionDebut, s->chkbPublicationDossierDansEspaceParents})
            m[w->objectName().toStdString()] = w->isEnabled();
        return m;
    }
    // The sanction list's cell of a column at a list row (fixed rows counted).
    static QPoint CelluleListe(const std::string& colonne, uint32_t sanction) {
        auto* l = FicheAffListeSanction()->ListeSanctions->Liste;
        const int rangee = int(PositionLigneSanction(sanction)) + l->FixedRows() - 1;
        const vcl::TRect r = l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rangee);
        EXPECT_FALSE(r.Empty()) << "the cell " << colonne << " of sanction " << sanction << " is out of sight";
        return Milieu(r);
    }
    // The sanctions of the first rows the sanction list shows.
    static std::vector<uint32_t> PremieresDeLaListe(uint32_t n) {
        std::vector<uint32_t> v;
        for (uint32_t p = 1; p <= n; ++p)
            if (const auto l = LigneSanctionALaPosition(p)) v.push_back(l->Sanction);
        return v;
    }
    // The sanction list's rows of those sanctions clicked on the pupil's name, the first alone, the
    // others with Ctrl.
    static void ChoisirDansLaListeSanctions(const std::vector<uint32_t>& sanctions) {
        auto* l = FicheAffListeSanction()->ListeSanctions->Liste;
        for (size_t i = 0; i < sanctions.size(); ++i) {
            ASSERT_GT(PositionLigneSanction(sanctions[i]), 0u) << sanctions[i];
            QTest::mouseClick(l->Controle(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier, CelluleListe("ColNomEleve", sanctions[i]));
            essai_coquille::TournerJusquAOisivete();
        }
    }
    // A page of the discipline tab clicked by its tab.
    void CliquerPageDiscipline(int page) {
        auto* onglets = f->findChild<QTabWidget*>("OngletSanction");
        ASSERT_NE(onglets, nullptr);
        QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageSanctionsCourante(), page);
    }
};

// Three pupils of 6A clicked in the docked panel, the creation row, a reprimand and a reason
// chosen in the dialog, which has no file part for several pupils: one sanction each, decided
// today, all three selected; the base saved and opened again holds them, each alone in a new
// behaviour file of its pupil that took its reason.
TEST_F(SanctionsDemo, TroisElevesChacunDansUnNouveauDossier) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    const std::vector<Sanction> avant = Sanctions();
    std::set<uint32_t> dossiersAvant;
    ParcourirNumeros(UniteDossiers().Table(), [&] {
        dossiersAvant.insert(DossierCourant().Ident);
        return false;
    });
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ListeSanction->Liste->FixedRows(), 1) << "no pupil yet, no creation row";
    const std::vector<uint32_t> eleves = ChoisirElevesSanctions("6A", 3);
    ASSERT_EQ(eleves.size(), 3u);
    EXPECT_EQ(v->ListeSanction->Liste->FixedRows(), 2) << "the pupils chosen bring the creation row";
    const uint32_t blame = NatureDeGenre(kSanctionBlame), objet = ObjetComportement(2);
    ASSERT_NE(blame, 0u);
    ASSERT_NE(objet, 0u);
    const DialogueCreation vu = CreerParLaLigneDeCreation(blame, 2, false);
    ASSERT_TRUE(vu.Ouvert);
    EXPECT_FALSE(vu.PartieDossier) << "several pupils: a new file each";
    EXPECT_EQ(v->SanctionsDesLignesSelectionnees().size(), 3u) << "the new sanctions selected";
    ASSERT_NE(PanneauSaisieSanction(), nullptr);
    EXPECT_TRUE(PanneauSaisieSanction()->isVisible()) << "one nature: the entry window shows";
    test::SauverImage(f, "demo-sanctions-creation-administrateur");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    const std::vector<Sanction> nouvelles = Nouvelles(avant);
    ASSERT_EQ(nouvelles.size(), 3u);
    std::vector<uint32_t> sanctionnes;
    for (const Sanction& s : nouvelles) {
        SCOPED_TRACE(s.Ident);
        EXPECT_EQ(s.Nature, blame);
        EXPECT_EQ(s.ObjetDossier, objet);
        EXPECT_EQ(s.Date, Aujourdhui());
        sanctionnes.push_back(s.Eleve);
        const std::vector<uint32_t> dossiers = DossiersDeLaSanction(NumeroDeLIdent(s.Ident));
        ASSERT_EQ(dossiers.size(), 1u) << "in one file";
        const auto d = LireEnregistrement<Dossier>(dossiers[0]);
        ASSERT_TRUE(d);
        EXPECT_EQ(dossiersAvant.count(d->Ident), 0u) << "a new file";
        EXPECT_EQ(d->Eleve, s.Eleve);
        EXPECT_EQ(d->Categorie, 0) << "behaviour";
        EXPECT_EQ(d->Objet, objet) << "the file takes the sanction's reason";
    }
    std::vector<uint32_t> attendus = eleves;
    std::sort(attendus.begin(), attendus.end());
    std::sort(sanctionnes.begin(), sanctionnes.end());
    EXPECT_EQ(sanctionnes, attendus) << "one each";
}

// One pupil with a behaviour file that holds no sanction: the dialog lists it, a click on its tick
// switches to "existing file", and the sanction joins that file, which takes its reason; no file is
// made. Read back from the base saved and opened again.
TEST_F(SanctionsDemo, UnEleveRejointSonDossierDeComportement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    const std::vector<uint32_t> eleves = ChoisirElevesSanctions("6A", 1);
    ASSERT_EQ(eleves.size(), 1u);
    const uint32_t motifDossier = ObjetComportement(2), motifSanction = ObjetComportement(1);
    ASSERT_NE(motifDossier, motifSanction);
    const uint32_t dossier = DossierComportement(eleves[0], motifDossier);
    const uint32_t identDossier = LireEnregistrement<Dossier>(dossier)->Ident;
    const uint32_t dossiersAvant = DossiersNombre();
    const std::vector<Sanction> avant = Sanctions();
    const uint32_t avertissement = NatureDeGenre(kSanctionAvertissement);
    const DialogueCreation vu = CreerParLaLigneDeCreation(avertissement, 1, true);
    ASSERT_TRUE(vu.Ouvert);
    EXPECT_TRUE(vu.PartieDossier);
    EXPECT_EQ(vu.Dossiers, std::vector<uint32_t>{dossier}) << "his only behaviour file without a sanction";
    EXPECT_TRUE(vu.DossierExistant) << "the tick chose the existing file";
    EXPECT_EQ(DossiersNombre(), dossiersAvant) << "no file made";
    EXPECT_EQ(FicheAffSaisieSanction()->SanctionsDesLignesSelectionnees().size(), 1u);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    const std::vector<Sanction> nouvelles = Nouvelles(avant);
    ASSERT_EQ(nouvelles.size(), 1u);
    EXPECT_EQ(nouvelles[0].Eleve, eleves[0]);
    EXPECT_EQ(nouvelles[0].Nature, avertissement);
    const std::vector<uint32_t> dossiers = DossiersDeLaSanction(NumeroDeLIdent(nouvelles[0].Ident));
    ASSERT_EQ(dossiers.size(), 1u);
    const auto d = LireEnregistrement<Dossier>(dossiers[0]);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Ident, identDossier) << "the ticked file";
    EXPECT_EQ(d->Objet, motifSanction) << "which took the sanction's reason";
    EXPECT_EQ(DossiersNombre(), dossiersAvant);
}

// Exclusions of two and a half days from the morning for the pupils of 6A; three pupils chosen, two
// of their rows selected with Ctrl-click: the docked entry window (no pin on this sub-screen) shows
// the morning and afternoon buttons, and the afternoon clicked goes to both, not to the third, in
// the base saved and opened again.
TEST_F(SanctionsDemo, ApresMidiPourDeuxExclusionsChoisies) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    const std::vector<uint32_t> toutes = SanctionsDeLaClasse("6A", kSanctionExclusionTemporaire, 2.5f);
    ASSERT_GE(toutes.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    ASSERT_EQ(ChoisirElevesSanctions("6A", 3).size(), 3u);
    const std::set<uint32_t> listees = SanctionsListees();
    ASSERT_EQ(listees.size(), 3u);
    const std::vector<uint32_t> l(listees.begin(), listees.end());
    ASSERT_NO_FATAL_FAILURE(ChoisirSanctions({l[0], l[2]}));
    TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
    EXPECT_EQ(v->SanctionsDesLignesSelectionnees().size(), 2u);
    TFicheSaisieSanction* s = FicheSaisieSanction();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(PanneauSaisieSanction() && PanneauSaisieSanction()->isVisible());
    EXPECT_EQ(ModeFenetreSanction, 1) << "docked";
    EXPECT_FALSE(s->isVisible()) << "no floating window";
    EXPECT_TRUE(s->PanelFixerFiche->isHidden()) << "this sub-screen always docks: no pin";
    ASSERT_TRUE(s->RBAprem->isVisible()) << "2.5 days: the half-day buttons";
    EXPECT_TRUE(s->RBMatin->isChecked());
    ASSERT_NO_FATAL_FAILURE(Cliquer(s->RBAprem));
    for (uint32_t n : {l[0], l[2]}) EXPECT_EQ(LireEnregistrement<Sanction>(n)->DemiJourneeDebut, 1) << n;
    EXPECT_EQ(LireEnregistrement<Sanction>(l[1])->DemiJourneeDebut, 0) << "not selected";
    EXPECT_EQ(v->SanctionsDesLignesSelectionnees().size(), 2u) << "still both selected";
    ASSERT_TRUE(FicheSaisieSanction());
    EXPECT_TRUE(FicheSaisieSanction()->RBAprem->isChecked());
    test::SauverImage(f, "demo-sanctions-saisie-administrateur");

    const uint32_t a = Ident(l[0]), b = Ident(l[1]), c = Ident(l[2]);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    std::map<uint32_t, Sanction> m = ParIdent();
    ASSERT_EQ(m.count(a) + m.count(b) + m.count(c), 3u);
    EXPECT_EQ(m[a].DemiJourneeDebut, 1);
    EXPECT_EQ(m[c].DemiJourneeDebut, 1);
    EXPECT_EQ(m[b].DemiJourneeDebut, 0);
}

// Two of three rows selected with Ctrl-click, the Delete key, the question answered yes: both
// sanctions go with their pupil-file elements, the third stays with its own, in the base saved and
// opened again.
TEST_F(SanctionsDemo, SuppressionDeDeuxSanctionsChoisies) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    ASSERT_GE(SanctionsDeLaClasse("6A", kSanctionAvertissement).size(), 3u);
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    ASSERT_EQ(ChoisirElevesSanctions("6A", 3).size(), 3u);
    const std::set<uint32_t> listees = SanctionsListees();
    ASSERT_EQ(listees.size(), 3u);
    const std::vector<uint32_t> l(listees.begin(), listees.end());
    for (uint32_t n : l) ASSERT_EQ(DossiersDeLaSanction(n).size(), 1u) << n;
    const uint32_t a = Ident(l[0]), b = Ident(l[1]), c = Ident(l[2]);
    const uint32_t elementsAvant = ElementsDossierNombre();
    ASSERT_NO_FATAL_FAILURE(ChoisirSanctions({l[2], l[0]}));
    TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
    ASSERT_EQ(v->SanctionsDesLignesSelectionnees().size(), 2u);

    const std::string question = TraduireCle("TvlConstSupprimerSelection");
    messages.clear();
    ProcAfficherMessage = [this, question](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        if (boutons & mbOK) return int(vcl::mrOk);
        return int(texte == question ? vcl::mrYes : vcl::mrNo);
    };
    QTest::keyClick(v->ListeSanction->Liste->Client(), Qt::Key_Delete);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(messages, std::vector<std::string>{question}) << "asked once, nothing refused";
    EXPECT_FALSE(LireEnregistrement<Sanction>(l[0]));
    EXPECT_FALSE(LireEnregistrement<Sanction>(l[2]));
    ASSERT_TRUE(LireEnregistrement<Sanction>(l[1])) << "not selected";
    EXPECT_EQ(ElementsDossierNombre(), elementsAvant - 2) << "their file elements go with them";
    EXPECT_EQ(DossiersDeLaSanction(l[1]).size(), 1u);
    EXPECT_EQ(SanctionsListees(), std::set<uint32_t>{l[1]});
    test::SauverImage(f, "demo-sanctions-suppression-administrateur");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    std::map<uint32_t, Sanction> m = ParIdent();
    EXPECT_EQ(m.count(a), 0u);
    EXPECT_EQ(m.count(c), 0u);
    ASSERT_EQ(m.count(b), 1u);
    EXPECT_EQ(DossiersDeLaSanction(NumeroDeLIdent(b)).size(), 1u);
    EXPECT_EQ(ElementsDossierNombre(), elementsAvant - 2);
}

// The sanction list by the page's second button lists the blames decided today; a comment typed in
// its cell with the keys, then Enter, goes to that sanction only. The page left for the punishments
// and entered again shows the list again. The comment is in the base saved and opened again.
TEST_F(SanctionsDemo, ListeParLeSecondBoutonCommentaireEnPlace) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    const std::vector<uint32_t> blames = SanctionsDeLaClasse("6A", kSanctionBlame);
    ASSERT_GE(blames.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranListeSanctions));
    ASSERT_TRUE(ListeSanctionsAffichee());
    TFicheAffListeSanction* l = FicheAffListeSanction();
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(AffSaisieSanctionAffichee()) << "one sub-screen at a time";
    EXPECT_EQ(BoutonSousEcranSanctions(kSousEcranListeSanctions)->parentWidget()->parentWidget(), l->PanelTitre)
        << "the page's bar in the list's title";
    const std::set<uint32_t> listees = SanctionsListees();
    for (uint32_t b : blames) EXPECT_EQ(listees.count(b), 1u) << b;
    ASSERT_TRUE(l->ListeSanctions->EstColonneNommeeAffichee("ColCommentaire"));
    const std::vector<uint32_t> vues = PremieresDeLaListe(2);
    ASSERT_EQ(vues.size(), 2u);

    bool ouverte = false;
    essai::Scenario scenario({{[] { return TesterChampSaisieActif() && ChampSaisieTexte; },
                               [&ouverte] {
                                   ouverte = true;
                                   QWidget* champ = ChampSaisieTexte.data();
                                   champ->setFocus();
                                   QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
                                   QTest::keyClicks(champ, "Insolence en cours");
                                   QTest::keyClick(champ, Qt::Key_Return);
                               }}});
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListeSanctions({vues[0]}));
    QTest::mouseDClick(l->ListeSanctions->Liste->Controle(), Qt::LeftButton, {}, CelluleListe("ColCommentaire", vues[0]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scenario.Joue() && !TesterChampSaisieActif(); }, 3000));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(ouverte) << "an editor over the cell";
    EXPECT_EQ(LireEnregistrement<Sanction>(vues[0])->Commentaire.Texte(), "Insolence en cours");
    EXPECT_EQ(LireEnregistrement<Sanction>(vues[1])->Commentaire.Texte(), "") << "only the edited one";
    ASSERT_TRUE(LigneSanctionDe(vues[0]));
    EXPECT_EQ(LigneSanctionDe(vues[0])->Commentaire.Texte(), "Insolence en cours") << "its row rebuilt";
    test::SauverImage(f, "demo-liste-sanctions-administrateur");

    ASSERT_NO_FATAL_FAILURE(CliquerPageDiscipline(kPagePunitions));
    EXPECT_FALSE(ListeSanctionsAffichee());
    ASSERT_NO_FATAL_FAILURE(CliquerPageDiscipline(kPageSanctions));
    EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranListeSanctions) << "the page comes back on the list";
    EXPECT_TRUE(ListeSanctionsAffichee());

    const uint32_t ident = Ident(vues[0]);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    std::map<uint32_t, Sanction> m = ParIdent();
    ASSERT_EQ(m.count(ident), 1u);
    EXPECT_EQ(m[ident].Commentaire.Texte(), "Insolence en cours");
}

// On the sanction list, two exclusions selected with Ctrl-click and the entry window shown docked
// beside the list by its button; its pin makes it float, the list giving back the room; the floating
// window closed, the entry window is off (mode 0), its panel docked back, and the list's button up.
TEST_F(SanctionsDemo, FenetreFlottanteFermeeRevientAuModeZero) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    const std::vector<uint32_t> exclusions = SanctionsDeLaClasse("6A", kSanctionExclusionTemporaire, 2.0f);
    ASSERT_GE(exclusions.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranListeSanctions));
    TFicheAffListeSanction* l = FicheAffListeSanction();
    ASSERT_NE(l, nullptr);
    const std::vector<uint32_t> vues = PremieresDeLaListe(3);
    ASSERT_EQ(vues.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListeSanctions({vues[0], vues[2]}));
    EXPECT_EQ(l->ListeSanctions->NombreLignesSelectionnees(), 2);
    EXPECT_EQ(l->PanelInterfaceDeSaisie->Width(), 0) << "off until its button";
    ASSERT_FALSE(l->BtnAfficherInterfaceSaisie->Down());
    ASSERT_NO_FATAL_FAILURE(Cliquer(l->BtnAfficherInterfaceSaisie));
    EXPECT_EQ(ModeFenetreSanction, 1);
    TFicheSaisieSanction* s = FicheSaisieSanction();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(PanneauSaisieSanction() && PanneauSaisieSanction()->isVisible());
    EXPECT_GT(l->PanelInterfaceDeSaisie->Width(), 0) << "docked beside the list";
    EXPECT_FALSE(s->PanelFixerFiche->isHidden()) << "the list's entry window has its pin";
    test::SauverImage(f, "demo-liste-sanctions-saisie-administrateur");

    ASSERT_NO_FATAL_FAILURE(Cliquer(s->BtnFixerFiche));
    EXPECT_EQ(ModeFenetreSanction, 2);
    ASSERT_EQ(FicheSaisieSanction(), s);
    EXPECT_TRUE(s->isVisible()) << "floating";
    EXPECT_TRUE(s->isAncestorOf(PanneauSaisieSanction()));
    EXPECT_TRUE(PanneauSaisieSanction()->isVisible());
    EXPECT_EQ(l->PanelInterfaceDeSaisie->Width(), 0) << "the list takes the room back";
    test::SauverImage(s, "demo-saisie-sanction-flottante-administrateur");
    test::SauverImage(f, "demo-liste-sanctions-flottante-administrateur");

    // the window's own close, as its title bar's button
    s->close();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ModeFenetreSanction, 0);
    EXPECT_EQ(ModeSaisieListeSanctions, 0) << "the list keeps the window off";
    EXPECT_FALSE(s->isVisible());
    ASSERT_NE(PanneauSaisieSanction(), nullptr);
    EXPECT_FALSE(s->isAncestorOf(PanneauSaisieSanction())) << "docked back";
    EXPECT_FALSE(PanneauSaisieSanction()->isVisible());
    EXPECT_FALSE(l->BtnAfficherInterfaceSaisie->Down());
    EXPECT_EQ(l->PanelInterfaceDeSaisie->Width(), 0);
    // another row chosen: the window stays off
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListeSanctions({vues[1]}));
    EXPECT_FALSE(PanneauSaisieSanction()->isVisible());
    EXPECT_FALSE(s->isVisible());
}

// A connected teacher who may consult sanctions, and may enter them or not: the page's bar holds
// the first button alone (34 pixels wide); the creation row and the row's editing come only with the
// right to enter.
struct CasEnseignantSanctions {
    const char* Nom;
    bool Saisie;
};

class SanctionsEnseignantDemo : public SanctionsDemo, public ::testing::WithParamInterface<CasEnseignantSanctions> {};

TEST_P(SanctionsEnseignantDemo, BarreEtSaisieSelonLeProfil) {
    const CasEnseignantSanctions& cas = GetParam();
    ::essai::ConnexionNotes connexion;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignantAvecDroits(
        connexion,
        // the discipline tab opens on the punishments, which he consults too
        {{kDroitProfConsulterPunitions, 1}, {kDroitProfConsulterSanctions, 1}, {kDroitProfSaisirSanctions, uint8_t(cas.Saisie ? 1 : 0)}}, [] {
            if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
            // a warning for every pupil, whichever the teacher's panel lists
            std::vector<uint32_t> eleves;
            ParcourirNumeros(UniteEleves().Table(), [&] {
                eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                return false;
            });
            for (uint32_t e : eleves) CreerSanction(e, kSanctionAvertissement, ObjetComportement(1));
        }));
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    ASSERT_NE(BoutonSousEcranSanctions(kSousEcranSaisieSanctions), nullptr);
    EXPECT_TRUE(BoutonSousEcranSanctions(kSousEcranSaisieSanctions)->isVisible());
    for (int n : {kSousEcranListeSanctions, kSousEcranRecapitulatifSanctions, kSousEcranStatistiquesSanctions})
        EXPECT_FALSE(BoutonSousEcranSanctions(n)->isVisible()) << n;
    EXPECT_EQ(BoutonSousEcranSanctions(kSousEcranSaisieSanctions)->parentWidget()->width(), 34);
    TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->SaisieAutorisee(), cas.Saisie);
    ASSERT_EQ(ChoisirElevesSanctions("", 2).size(), 2u);
    EXPECT_EQ(v->ListeSanction->Liste->FixedRows(), cas.Saisie ? 2 : 1) << "the creation row";
    ASSERT_EQ(LignesSanctionsNombre(), 2u);
    const std::set<uint32_t> listees = SanctionsListees();
    const std::vector<Sanction> avant = Sanctions();
    ASSERT_NO_FATAL_FAILURE(ChoisirSanctions({*listees.begin()}));
    EXPECT_EQ(v->SanctionsDesLignesSelectionnees().size(), cas.Saisie ? 1u : 0u) << "a click selects only with the right";
    if (cas.Saisie) {
        ASSERT_NE(PanneauSaisieSanction(), nullptr);
        EXPECT_TRUE(PanneauSaisieSanction()->isVisible());
        for (const auto& [nom, actif] : ControlesSaisie()) {
            EXPECT_TRUE(actif) << nom;
        }
    } else {
        EXPECT_TRUE(!PanneauSaisieSanction() || !PanneauSaisieSanction()->isVisible()) << "nothing selected, nothing shown";
        EXPECT_EQ(v->ListeSanction->Liste->VyxOptions(), SansSelection);
        messages.clear();
        QTest::keyClick(v->ListeSanction->Liste->Client(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(messages.empty()) << "nothing asked: " << messages.front();
        const std::vector<Sanction> apres = Sanctions();
        ASSERT_EQ(apres.size(), avant.size());
        for (size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(std::memcmp(&avant[i], &apres[i], sizeof(Sanction)), 0) << i;
    }
    test::SauverImage(f, std::string("demo-sanctions-") + cas.Nom + "-enseignant");
}

INSTANTIATE_TEST_SUITE_P(Profils, SanctionsEnseignantDemo,
                         ::testing::Values(CasEnseignantSanctions{"consultation-seule", false}, CasEnseignantSanctions{"saisie", true}),
                         [](const ::testing::TestParamInfo<CasEnseignantSanctions>& i) {
                             std::string n = i.param.Nom;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// A consulting user on the base the administrator filled: the first sub-screen lists the chosen
// pupils' sanctions without creation row; a click selects nothing, so the entry window stays
// hidden; a double click on the date opens no editor and Delete asks nothing; the base keeps
// every sanction as it was.
TEST_F(SanctionsDemo, ConsultationNeChangeRien) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerSanctions();
    const std::vector<uint32_t> faites = SanctionsDeLaClasse("6A", kSanctionExclusionTemporaire, 2.0f);
    ASSERT_GE(faites.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kConsultation));
    const std::vector<Sanction> avant = Sanctions();
    messages.clear();

    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->SaisieAutorisee());
    ASSERT_EQ(ChoisirElevesSanctions("6A", 2).size(), 2u);
    EXPECT_EQ(v->ListeSanction->Liste->FixedRows(), 1) << "no creation row";
    EXPECT_EQ(v->ListeSanction->Liste->VyxOptions(), SansSelection);
    ASSERT_EQ(LignesSanctionsNombre(), 2u);
    const uint32_t premiere = LigneSanctionALaPosition(1)->Sanction;
    {
        essai_demo::FenetresModalesRefusees modales;
        ASSERT_NO_FATAL_FAILURE(ChoisirSanctions({premiere}));
        EXPECT_TRUE(v->SanctionsDesLignesSelectionnees().empty());
        EXPECT_TRUE(!PanneauSaisieSanction() || !PanneauSaisieSanction()->isVisible());
        auto* l = v->ListeSanction->Liste;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColDateDemandeSanction")) - 1,
                            int(PositionLigneSanction(premiere)) + l->FixedRows() - 1, r);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, Milieu(r));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_FALSE(TesterChampSaisieActif()) << "no date editor";
        QTest::keyClick(l->Client(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(modales.Ouvertes.empty()) << modales.Ouvertes.front();
    }
    EXPECT_TRUE(messages.empty()) << "nothing asked: " << messages.front();
    test::SauverImage(f, "demo-sanctions-consultation");

    const std::vector<Sanction> apres = Sanctions();
    ASSERT_EQ(apres.size(), avant.size());
    for (size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(std::memcmp(&avant[i], &apres[i], sizeof(Sanction)), 0) << i;
}

// An office user who may see sanctions and not punishments reaches the discipline tab by its button:
// the sanctions page shows, the punishments page has no tab, its menu commands stay greyed.
TEST_F(SanctionsDemo, LeDroitDesSeulesSanctionsOuvreLOngletSurLesSanctions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserAccesSanction}, 1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions)) << "the tab's button for the sanctions' right alone";
    auto* onglets = f->findChild<QTabWidget*>("OngletSanction");
    ASSERT_NE(onglets, nullptr);
    EXPECT_FALSE(onglets->isTabVisible(kPagePunitions));
    EXPECT_TRUE(onglets->isTabVisible(kPageSanctions));
    EXPECT_EQ(PageSanctionsCourante(), kPageSanctions);
    EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranSaisieSanctions);
    EXPECT_FALSE(PagePunitionsCreee());
    for (const char* commande : {"CmdPunitionsSaisie", "CmdPunitionsListe", "CmdPunitionsProgrammees"}) {
        const TCommandeCoquille* c = RegistreCoquille().Commande(commande);
        ASSERT_NE(c, nullptr) << commande;
        EXPECT_FALSE(c->Active && c->Active()) << commande;
    }
    test::SauverImage(f, "demo-sanctions-droit-sanctions-seul");
}

} // namespace
} // namespace tvl
