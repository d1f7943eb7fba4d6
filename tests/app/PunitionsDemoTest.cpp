// The punishments page in the real program on the demonstration base, driven with the mouse and the
// keys by users logged in through the login window. The administrator creates a detention for three
// pupils clicked in the docked pupil panel through the creation row and its dialog; he selects two
// punishments of the list with Ctrl-click, docks the entry window with its button and gives both
// another duration and place there; he narrows the list by natures and reasons through their pick
// lists, which list the natures and the pupil-file objects, and by the stage "réalisées", and
// folds a block by a click on its title. Each change is read back from the base saved and opened
// again. A connected teacher allowed to enter punishments gets his own requests without the
// requester and stage criteria nor the mail-merge columns; one who may not enter them gets the first
// view alone, without creation row. A consulting user changes nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "PunitionsEssai.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/ListeSelection.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

class PunitionsDemo : public essai_demo::PunitionsSurDemo {
public:
    // Teacher 2 logged in at the teacher's entry, his profile letting him consult punishments and,
    // or not, enter them; the punishments the callback creates are in the base he opens.
    static constexpr uint32_t kProfesseur = kProfesseurDemo;
    void OuvrirEnseignant(::essai::ConnexionNotes& connexion, bool saisie, const std::function<void()>& donnees) {
        OuvrirEnseignantAvecDroits(connexion, {{kDroitProfConsulterPunitions, 1}, {kDroitProfSaisirPunitions, saisie ? 1 : 0}}, donnees);
    }
    // The entry window's controls that change a punishment, and whether each can be used.
    static std::map<std::string, bool> ControlesSaisie() {
        std::map<std::string, bool> m;
        TFicheSaisiePunition* s = FicheSaisiePunition();
        if (!s) return m;
        for (QWidget* w : std::initializer_list<QWidget*>{s->DTDateDemande, s->CBFonctionDemandeur, s->CBDemandeur, s->CBDuree, s->CBMotif,
                                                          s->EditCommentaireDemande, s->EditCirconstance, s->DTDateExecution, s->CBHeure,
                                                          s->CBLieu, s->CBFonctionSurveillant, s->CBSurveillant, s->RBEffectuee,
                                                          s->RBNonEffectuee, s->EditCommentaire})
            m[w->objectName().toStdString()] = w->isEnabled();
        return m;
    }
};

// Three pupils of 6A clicked in the docked panel, the creation row, a detention chosen and
// validated: one detention each, asked today, all three selected for the entry window; the base
// saved and opened again holds them.
TEST_F(PunitionsDemo, AdministrateurCreeUneRetenuePourTroisEleves) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<Punition> avant = Punitions();
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ListePunition->Liste->FixedRows(), 1) << "no pupil yet, no creation row";
    const std::vector<uint32_t> eleves = ChoisirEleves("6A", 3);
    ASSERT_EQ(eleves.size(), 3u);
    EXPECT_EQ(v->ListePunition->Liste->FixedRows(), 2) << "the pupils chosen bring the creation row";
    EXPECT_NE(v->PanelBoutons->Caption().find(TraduireCle("EcnAffListePunitionElevesSelectionnes")), std::string::npos)
        << v->PanelBoutons->Caption();
    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionRetenue));
    EXPECT_EQ(v->PunitionsDesLignesSelectionnees().size(), 3u) << "the new punishments selected";
    ASSERT_NE(PanneauSaisiePunition(), nullptr);
    EXPECT_FALSE(PanneauSaisiePunition()->isHidden()) << "they share their nature: the entry window shows";
    test::SauverImage(f, "demo-punitions-creation-administrateur");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    std::vector<Punition> nouvelles;
    for (const Punition& p : Punitions())
        if (std::none_of(avant.begin(), avant.end(), [&](const Punition& a) { return a.Ident == p.Ident; })) nouvelles.push_back(p);
    ASSERT_EQ(nouvelles.size(), 3u);
    std::vector<uint32_t> punis;
    for (const Punition& p : nouvelles) {
        EXPECT_EQ(p.Nature, NaturePunitionDeGenre(kGenrePunitionRetenue));
        EXPECT_EQ(p.DateDemande, Aujourdhui());
        punis.push_back(p.Eleve);
    }
    std::vector<uint32_t> attendus = eleves;
    std::sort(attendus.begin(), attendus.end());
    std::sort(punis.begin(), punis.end());
    EXPECT_EQ(punis, attendus) << "one each";
}

// Two of three detentions selected in the list with Ctrl-click, the entry window docked by its
// button, a duration and a place chosen there: both selected ones take them, the third keeps its
// own, in the base saved and opened again.
TEST_F(PunitionsDemo, AdministrateurModifieDeuxPunitionsDansLaFenetreDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 3u);
    const uint32_t a = Creer(eleves[0], kGenrePunitionRetenue), b = Creer(eleves[1], kGenrePunitionRetenue),
                   c = Creer(eleves[2], kGenrePunitionRetenue);
    const uint32_t identA = LireEnregistrement<Punition>(a)->Ident, identB = LireEnregistrement<Punition>(b)->Ident,
                   identC = LireEnregistrement<Punition>(c)->Ident;
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    TFicheAffListePunition* l = FicheAffListePunition();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(Listees(), (std::set<uint32_t>{a, b, c}));
    EXPECT_FALSE(l->BtnAfficherInterfaceSaisie->isEnabled()) << "nothing selected yet";
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({a, c}));
    EXPECT_EQ(l->ListePunitions->NombreLignesSelectionnees(), 2);
    // view 1, seen first, docks the window for the list too: its button is raised first
    if (l->BtnAfficherInterfaceSaisie->Down()) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(l->BtnAfficherInterfaceSaisie));
        EXPECT_EQ(ModeFicheSaisiePunition, 0);
        EXPECT_EQ(l->PanelInterfaceDeSaisie->Width(), 0) << "hidden";
    }
    ASSERT_NO_FATAL_FAILURE(Cliquer(l->BtnAfficherInterfaceSaisie));
    EXPECT_TRUE(l->BtnAfficherInterfaceSaisie->Down());
    EXPECT_EQ(ModeFicheSaisiePunition, 1);
    TFicheSaisiePunition* s = FicheSaisiePunition();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(PanneauSaisiePunition(), nullptr);
    ASSERT_TRUE(PanneauSaisiePunition()->isVisible());
    EXPECT_GT(l->PanelInterfaceDeSaisie->Width(), 0) << "docked beside the list";
    ASSERT_GT(s->Lieux.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(ChoisirRang(s->CBDuree, 2));
    ASSERT_NO_FATAL_FAILURE(ChoisirRang(s->CBLieu, 1));
    const uint32_t lieu = s->Lieux[1];
    for (uint32_t p : {a, c}) {
        EXPECT_EQ(LireEnregistrement<Punition>(p)->Duree, 90) << p;
        EXPECT_EQ(LireEnregistrement<Punition>(p)->Lieu, lieu) << p;
    }
    test::SauverImage(f, "demo-liste-punitions-saisie-administrateur");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    std::map<uint32_t, Punition> parIdent;
    for (const Punition& p : Punitions()) parIdent[p.Ident] = p;
    ASSERT_EQ(parIdent.count(identA) + parIdent.count(identB) + parIdent.count(identC), 3u);
    for (uint32_t ident : {identA, identC}) {
        EXPECT_EQ(parIdent[ident].Duree, 90) << ident;
        EXPECT_EQ(parIdent[ident].Lieu, lieu) << ident;
    }
    EXPECT_EQ(parIdent[identB].Duree, 60) << "not selected";
    EXPECT_EQ(parIdent[identB].Lieu, 0u);
}

// The list narrowed step by step through its criteria, as the user sets them, and a block folded.
TEST_F(PunitionsDemo, FiltresDeLaListeEtBlocsReplies) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 4u);
    ASSERT_GE(ObjetsDossierCompter(0), 2u);
    ASSERT_TRUE(ObjetsDossierAllerAuNieme(1, 0));
    const uint32_t bavardage = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    const std::string libelleBavardage = ObjetDossierLireLibelle();
    ASSERT_TRUE(ObjetsDossierAllerAuNieme(2, 0));
    const uint32_t autre = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    // a detention done for the first reason, one for no reason left to schedule, community work for
    // the first reason not done, extra homework for the second reason
    const uint32_t faite = Creer(eleves[0], kGenrePunitionRetenue, bavardage, 1);
    const uint32_t sansMotif = Creer(eleves[1], kGenrePunitionRetenue);
    const uint32_t tig = Creer(eleves[2], kGenrePunitionTIG, bavardage, 2);
    const uint32_t devoir = Creer(eleves[3], kGenrePunitionDevoir, autre);

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    TFicheAffListePunition* l = FicheAffListePunition();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(Listees(), (std::set<uint32_t>{faite, sansMotif, tig, devoir}));
    EXPECT_FALSE(l->PanelEtape->isHidden());
    EXPECT_FALSE(l->BtnSelectionDemandeur->isHidden());

    std::vector<std::string> natures, motifs;
    std::vector<std::string> naturesDeLaBase;
    ParcourirNumeros(UniteNaturesPunition().Table(), [&] {
        naturesDeLaBase.push_back(NaturePunitionCourante().Nom.Texte());
        return false;
    });
    const std::string retenue = LireEnregistrement<NaturePunition>(NaturePunitionDeGenre(kGenrePunitionRetenue))->Nom.Texte();
    const std::string travail = LireEnregistrement<NaturePunition>(NaturePunitionDeGenre(kGenrePunitionTIG))->Nom.Texte();
    const std::string aucun = TraduireCle("TvlConstAucun");
    struct Etape {
        const char* quoi;
        std::function<void()> faire;
        std::set<uint32_t> attendues;
    };
    const std::vector<Etape> etapes = {
        {"natures: detentions and community work",
         [&] {
             test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* d) { RepondreListe(d, {retenue, travail}, natures); });
             Cliquer(l->BtnSelectionPunition);
         },
         {faite, sansMotif, tig}},
        {"reasons: the first one only",
         [&] {
             test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* d) { RepondreListe(d, {libelleBavardage}, motifs); });
             Cliquer(l->BtnSelctionMotif);
         },
         {faite, tig}},
        {"reasons: none and the first one",
         [&] {
             test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* d) { RepondreListe(d, {aucun, libelleBavardage}, motifs); });
             Cliquer(l->BtnSelctionMotif);
         },
         {faite, sansMotif, tig}},
        {"stage: done only",
         [&] {
             Cliquer(l->CBCritereEtape);
             ASSERT_TRUE(l->RBEffectuees->isEnabled());
             Cliquer(l->RBEffectuees);
         },
         {faite}},
    };
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.quoi);
        e.faire();
        EXPECT_EQ(Listees(), e.attendues);
        EXPECT_NE(l->PanelTitre->Caption().find("(" + std::to_string(e.attendues.size()) + " "), std::string::npos) << l->PanelTitre->Caption();
    }
    std::vector<std::string> naturesTriees = natures;
    std::sort(naturesTriees.begin(), naturesTriees.end());
    std::sort(naturesDeLaBase.begin(), naturesDeLaBase.end());
    EXPECT_EQ(naturesTriees, naturesDeLaBase) << "the natures' pick list lists the punishment natures";
    std::vector<std::string> objets{aucun};
    for (uint32_t n = 1; n <= ObjetsDossierCompter(0); ++n)
        if (ObjetsDossierAllerAuNieme(n, 0)) objets.push_back(ObjetDossierLireLibelle());
    EXPECT_EQ(motifs, objets) << "the reasons' pick list lists the pupil-file objects";
    EXPECT_EQ(CriteresPunitions[0].FiltreEtat, 3);
    EXPECT_TRUE(l->RBEffectuees->isChecked());
    test::SauverImage(f, "demo-liste-punitions-administrateur");

    // a click on the notification block's title folds it
    auto* liste = l->ListePunitions;
    ASSERT_TRUE(liste->EstColonneNommeeAffichee("ColDateDemandePunition"));
    QTest::mouseClick(liste->Liste->Controle(), Qt::LeftButton, {}, Milieu(CelluleListe("ColDateDemandePunition", 0)));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(BlocsListePunition & 1, 0);
    for (const char* cachee : {"ColDateDemandePunition", "ColDemandeurPunition", "ColDureePunition"})
        EXPECT_FALSE(liste->EstColonneNommeeAffichee(cachee)) << cachee;
    for (const char* restee : {"ColNomEleve", "ColGenrePunition", "ColMotifPunition", "ColDateExecution"})
        EXPECT_TRUE(liste->EstColonneNommeeAffichee(restee)) << restee;
    test::SauverImage(f, "demo-liste-punitions-blocs-replies-administrateur");

    // the base opened again: the criteria are the base's as it opens, every nature, reason and stage
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    EXPECT_EQ(CriteresPunitions[0].FiltreEtat, 0);
    EXPECT_EQ(CriteresPunitions[0].Natures.Nombre, NaturesPunitionNombre());
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    EXPECT_EQ(Listees(), (std::set<uint32_t>{faite, sansMotif, tig, devoir}));
}

// A teacher whose profile lets him enter punishments: the list of his own requests, without the
// requester and stage criteria nor the mail-merge columns.
TEST_F(PunitionsDemo, EnseignantQuiSaisitSesPunitions) {
    ::essai::ConnexionNotes connexion;
    uint32_t siennes = 0, autre = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(connexion, true, [&] {
        const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
        ASSERT_GE(eleves.size(), 2u);
        siennes = Creer(eleves[0], kGenrePunitionRetenue, 0, 0, kProfesseur);
        autre = Creer(eleves[1], kGenrePunitionRetenue);
    }));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    TFicheAffListePunition* l = FicheAffListePunition();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Listees(), std::set<uint32_t>{siennes}) << "his own requests only";
    EXPECT_TRUE(l->PanelEtape->isHidden());
    EXPECT_TRUE(l->BtnSelectionDemandeur->isHidden());
    EXPECT_TRUE(l->LabelDemandeursChoisis->isHidden());
    EXPECT_FALSE(l->BtnSelectionPunition->isHidden());
    for (const char* c : {"ColLettreType", "ColLettre", "ColSMSType", "ColSMS"}) EXPECT_LE(l->ListePunitions->LireNumeroColonne(c), 0) << c;
    EXPECT_GT(l->ListePunitions->LireNumeroColonne("ColDateRealisation"), 0);
    EXPECT_TRUE(l->Modifiable());
    test::SauverImage(f, "demo-liste-punitions-enseignant");
    EXPECT_EQ(PositionLignePunition(autre), 0u) << "nobody's request is not his";
}

// A teacher who may consult punishments and enter none: the first view's button alone, and in that
// view no creation row and no editing.
TEST_F(PunitionsDemo, EnseignantSansDroitDeSaisie) {
    ::essai::ConnexionNotes connexion;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(connexion, false, [] {}));
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    ASSERT_NE(BoutonVuePunitions(kVueSaisiePunitions), nullptr);
    EXPECT_TRUE(BoutonVuePunitions(kVueSaisiePunitions)->isVisible());
    for (int vue : {kVueListePunitions, kVuePunitionsProgrammees})
        EXPECT_FALSE(BoutonVuePunitions(vue) && BoutonVuePunitions(vue)->isVisible()) << vue;
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->SaisieAutorisee());
    ASSERT_EQ(ChoisirEleves("", 2).size(), 2u);
    EXPECT_EQ(v->ListePunition->Liste->FixedRows(), 1) << "pupils chosen, still no creation row";
    EXPECT_EQ(v->ListePunition->Liste->VyxOptions(), 0);
    test::SauverImage(f, "demo-punitions-vue1-enseignant");
}

// A consulting user on the base the administrator filled: no creation row in view 1, no editing in
// either list, the entry window's controls greyed, Delete asks nothing; the base keeps every
// punishment as it was.
TEST_F(PunitionsDemo, ConsultationNeChangeRien) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    // a detention for every pupil of 6A, whichever the panel lists first
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 2u);
    for (uint32_t e : eleves) Creer(e, kGenrePunitionRetenue);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kConsultation));
    const std::vector<Punition> avant = Punitions();
    ASSERT_EQ(avant.size(), eleves.size());
    std::vector<std::string> questions;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        questions.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ChoisirEleves("6A", 2).size(), 2u);
    EXPECT_EQ(v->ListePunition->Liste->FixedRows(), 1) << "no creation row";
    EXPECT_EQ(v->ListePunition->Liste->VyxOptions(), 0);
    ASSERT_EQ(LignesPunitionsNombre(), 2u);
    // a row clicked shows the punishment in the entry window below, where nothing can be changed
    {
        auto* liste = v->ListePunition->Liste;
        vcl::TRect r;
        liste->RectangleCellule(0, liste->FixedRows(), r);
        QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, Milieu(r));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(v->PunitionsDesLignesSelectionnees().size(), 1u);
    ASSERT_NE(PanneauSaisiePunition(), nullptr);
    EXPECT_TRUE(PanneauSaisiePunition()->isVisible());
    for (const auto& [nom, actif] : ControlesSaisie()) EXPECT_FALSE(actif) << nom;
    test::SauverImage(f, "demo-punitions-vue1-consultation");

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    TFicheAffListePunition* l = FicheAffListePunition();
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->Modifiable());
    EXPECT_EQ(l->ListePunitions->Liste->VyxOptions(), 0);
    ASSERT_EQ(Listees().size(), eleves.size());
    const uint32_t premiere = LignePunitionALaPosition(1)->Punition;
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({premiere}));
    ASSERT_TRUE(l->BtnAfficherInterfaceSaisie->isEnabled()) << "he may read the punishment in the entry window";
    // docked already by view 1, else by its button
    if (!l->BtnAfficherInterfaceSaisie->Down()) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(l->BtnAfficherInterfaceSaisie));
    }
    ASSERT_NE(PanneauSaisiePunition(), nullptr);
    ASSERT_TRUE(PanneauSaisiePunition()->isVisible());
    EXPECT_GT(l->PanelInterfaceDeSaisie->Width(), 0) << "docked beside the list";
    for (const auto& [nom, actif] : ControlesSaisie()) EXPECT_FALSE(actif) << nom;
    // in place: the duration's, reason's and execution date's cells double-clicked, then Delete;
    // no editor opens and nothing is asked
    {
        essai_demo::FenetresModalesRefusees modales;
        for (const char* colonne : {"ColDureePunition", "ColMotifPunition", "ColDateExecution"}) {
            QTest::mouseDClick(l->ListePunitions->Liste->Controle(), Qt::LeftButton, {}, Milieu(CelluleListe(colonne, RangeeListe(premiere))));
            essai_coquille::TournerJusquAOisivete();
            EXPECT_FALSE(TesterChampSaisieActif()) << colonne;
        }
        QTest::keyClick(l->ListePunitions->Liste->Controle(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(modales.Ouvertes.empty()) << modales.Ouvertes.front();
    }
    EXPECT_TRUE(questions.empty()) << questions.front();
    test::SauverImage(f, "demo-liste-punitions-consultation");

    const std::vector<Punition> apres = Punitions();
    ASSERT_EQ(apres.size(), avant.size());
    for (size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(std::memcmp(&avant[i], &apres[i], sizeof(Punition)), 0) << i;
}

} // namespace
} // namespace tvl
