// The answers mode of the news page in the real program on the demonstration base, for a news
// editor made on the users screen: the question and its kind shown above the tree, a pupil's yes
// and his choices in a list clicked with the mouse, the text answers of a class row, the answers of
// a level deleted after the question; the base saved and opened again.
#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "ActualitesDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "marks/ReponsesInfo.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/TvlChainesTexte.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlRelationsInternet.h"
#include "web/ReponsesInfosDiversesInternet.h"
#include "web/ResumeReponsesInfosDiverses.h"

namespace tvl::essai_demo {
namespace {
namespace reponses_actualites_demo {

std::string Ansi(const char* utf8) { return win::FromQString(QString::fromUtf8(utf8)); }

// An office user who reads the news and their answers but enters neither.
constexpr ::essai::CompteEssai kLecteurReponses{"LR", "LECTURE"};
const essai_comptes::CompteALEcran kCompteLecteurReponses{
    kLecteurReponses, "Lecteur des reponses", "Lecture des actualites",
    {kDecocheAgendaActualites, kDecocheMenusActualites, {"GBInternet", "SBSaisieActualites", Droit::SBSaisieActualites}},
    {Droit::SBAccesActualites}};

class ReponsesActualitesDemo : public PageActualitesDemoEssai {
public:
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    uint32_t classe = 0;
    std::string nomClasse;

    // The view remembers its mode for the next showing: the entry mode, the first one, is put back.
    void TearDown() override {
        if (FicheAffichageInternetInfosDiverses() && ModeInfosDiverses() != kModeInfosDiversesSaisie) {
            ChangerModeInfosDiverses(kModeInfosDiversesSaisie);
            essai_coquille::TournerJusquAOisivete();
        }
        PageActualitesDemoEssai::TearDown();
    }

    // The first class of the demonstration base that has pupils today.
    void ChoisirClasse() {
        ParcourirNumeros(UniteClasses().Table(), [&] {
            const uint32_t n = StockageNumeroRecordCourant(UniteClasses().Table());
            if (ElevesDeClasseEntreDates(n, ReponsesInfoAujourdhui(), ReponsesInfoAujourdhui()).empty()) return false;
            classe = n;
            nomClasse = ClasseCourante().Nom.Texte();
            return true;
        });
        ASSERT_NE(classe, 0u);
    }
    // An item of the list's category, published, addressed to that class.
    void CreerItem(const std::string& titre, uint8_t genre, uint32_t liste = 0) {
        const double j = ReponsesInfoAujourdhui();
        ASSERT_TRUE(InformationDiverseCreer(ListeInfosDiversesCategorie(), liste, titre, titre + " ?", "Le principal", genre, j, j - 5, j + 60,
                                            true, CreerTexteChaine("Merci de repondre avant vendredi."), 100));
        ASSERT_TRUE(CreerRelationInfoDiverseClasse(classe, InformationDiverseCouranteNumero()));
        essai_coquille::TournerJusquAOisivete();
    }
    // The item chosen in the list, then the answers button.
    void OuvrirReponses(const std::string& titre) {
        ASSERT_NO_FATAL_FAILURE(Selectionner(titre));
        TFicheAffichageInternetInfosDiverses* v = FicheAffichageInternetInfosDiverses();
        ASSERT_NE(v, nullptr);
        if (ModeInfosDiverses() != kModeInfosDiversesReponses) {
            ASSERT_NO_FATAL_FAILURE(CliquerWidget(v->BtnAfficherReponsesInfosDiverses));
        }
        ASSERT_EQ(ModeInfosDiverses(), kModeInfosDiversesReponses);
        ASSERT_NE(FicheAffInternetReponsesInformationsDiverses, nullptr);
        ASSERT_NE(Arbre(), nullptr);
    }
    static TFicheInternetReponsesInfosDiverses* Arbre() { return FicheInternetReponsesInfosDiverses; }
    static int Rangee(int32_t genre, const std::string& libelle) {
        for (size_t i = 0; i < Arbre()->Lignes.size(); ++i)
            if (Arbre()->Lignes[i].Ligne.Genre == genre && (libelle.empty() || Arbre()->Lignes[i].Libelle == libelle)) return int(i) + 1;
        return -1;
    }
    static QPoint CentreDe(TVyxCustomList* l, int col, int row) {
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void CliquerDans(TVyxCustomList* l, int col, int row, bool double_) {
        ASSERT_GE(row, 1);
        l->EcrirePremiereLigneVisible(std::max(1, row - 2));
        QApplication::processEvents();
        if (double_) QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreDe(l, col, row));
        else QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreDe(l, col, row));
        essai_coquille::TournerJusquAOisivete();
    }
    // The level, then the class, opened with a double click on their labels.
    void DeplierClasse() {
        ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, Rangee(kReponsesNiveau, ""), true));
        ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, Rangee(kReponsesClasse, nomClasse), true));
        ASSERT_GT(Rangee(kReponsesEleve, ""), 0);
    }
    // The answer of the first pupil of the class's rows: his record number and his choices.
    std::pair<uint32_t, std::optional<uint64_t>> PremiereReponse(const std::string& titre) {
        const int r = Rangee(kReponsesEleve, "");
        const uint32_t eleve = r > 0 ? Arbre()->Lignes[size_t(r - 1)].EleveNumero : 0;
        const auto i = Item(titre);
        const auto rep = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), i ? ReponseQuestionnaireDe(ItemNumero(titre), eleve) : 0);
        if (!rep) return {eleve, std::nullopt};
        uint64_t b = 0;
        for (int k = 0; k < 7; ++k) b |= uint64_t(rep->ReponseEnumere[k]) << (8 * k);
        return {eleve, b};
    }
    static uint32_t ItemNumero(const std::string& titre) {
        TTableStockage* t = UniteInformationsDiverses().Table();
        for (uint32_t n = 1; t && n <= StockageCapacite(t); ++n)
            if (const auto i = LireEnregistrement<InformationDiverse>(n); i && i->Titre.Texte() == titre) return n;
        return 0;
    }
    void Image(const std::string& nom) {
        TFicheAffichageInternetInfosDiverses* v = FicheAffichageInternetInfosDiverses();
        ASSERT_NE(v, nullptr);
        test::SauverImage(v->PanelInternetInfosDiverses, nom);
    }
};

TEST_F(ReponsesActualitesDemo, OuiNonEtListeCliquesPuisSupprimesPourLeNiveau) {
    ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
    ASSERT_TRUE(ModeAccesEnModification());
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieActualites());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse());
    ASSERT_TRUE(EnumereCreer("Creneaux", true));
    const uint32_t liste = StockageNumeroRecordCourant(UniteEnumeres().Table());
    int rang = 0;
    for (const char* c : {"Lundi 17h", "Mardi 18h", "Jeudi 17h"}) ASSERT_TRUE(CreerChoixReponse(liste, ++rang, c));
    ASSERT_NO_FATAL_FAILURE(CreerItem("Sortie au musee", kReponseOuiNon));
    ASSERT_NO_FATAL_FAILURE(CreerItem("Reunion parents", kReponseListe, liste));

    // the yes/no item: its kind, the tree in the summary's answer panel, yes then no
    ASSERT_NO_FATAL_FAILURE(OuvrirReponses("Sortie au musee"));
    const std::string nature = FicheAffInternetReponsesInformationsDiverses->LabelTitreNatureReponse->Caption();
    EXPECT_EQ(nature, Ansi("Nature de la réponse : Oui / Non"));
    EXPECT_EQ(Arbre()->PanelFenetreReponsesInfosDiverses->parentWidget(), FicheAffInternetReponsesInformationsDiverses->PanelReponse);
    ASSERT_NO_FATAL_FAILURE(DeplierClasse());
    const int eleve = Rangee(kReponsesEleve, "");
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeParticipationsInfosDiverses, 0, eleve, true));
    EXPECT_EQ(PremiereReponse("Sortie au musee").second, uint64_t(1) << 1);
    // the refresh on the answers table's change keeps the rows opened
    ASSERT_GT(Rangee(kReponsesEleve, ""), 0);
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeParticipationsInfosDiverses, 1, Rangee(kReponsesEleve, ""), true));
    EXPECT_EQ(PremiereReponse("Sortie au musee").second, uint64_t(1) << 2);
    EXPECT_EQ(Arbre()->ListeParticipationsInfosDiverses->TopRow(), Arbre()->ListeReponsesInfosDiverses->Liste->TopRow())
        << "the answer columns stand beside their rows";
    ASSERT_NO_FATAL_FAILURE(Image("reponses-actualites-oui-non-RA-redacteur"));

    // the list: two options, the summary says it takes several
    ASSERT_NO_FATAL_FAILURE(OuvrirReponses("Reunion parents"));
    EXPECT_EQ(FicheAffInternetReponsesInformationsDiverses->LabelTitreNatureReponse->Caption(),
              Ansi("Nature de la réponse : Liste (choix multiple)"));
    ASSERT_NO_FATAL_FAILURE(DeplierClasse());
    for (int colonne : {0, 2}) ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeParticipationsInfosDiverses, colonne, Rangee(kReponsesEleve, ""), true));
    EXPECT_EQ(PremiereReponse("Reunion parents").second, (uint64_t(1) << 1) | (uint64_t(1) << 3));
    ASSERT_NO_FATAL_FAILURE(Image("reponses-actualites-liste-RA-redacteur"));

    // saved and opened again: the answers are there
    const uint32_t premier = PremiereReponse("Reunion parents").first;
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    const auto lue = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), ReponseQuestionnaireDe(ItemNumero("Reunion parents"), premier));
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->ReponseEnumere[0], 0x0A);
    EXPECT_EQ(lue->ReponseSurInternet, 0);

    // the level's answers deleted with the button, after the question
    ASSERT_NO_FATAL_FAILURE(OuvrirReponses("Reunion parents"));
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, Rangee(kReponsesNiveau, ""), false));
    const std::string niveau = Arbre()->LigneChoisie() ? Arbre()->LigneChoisie()->Libelle : std::string();
    ASSERT_TRUE(Arbre()->BoutonSupprimerReponses->isEnabled());
    messages.clear();
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return int(vcl::mrYes);
    };
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(Arbre()->BoutonSupprimerReponses));
    EXPECT_EQ(messages, std::vector<std::string>{Ansi("Voulez-vous vraiment supprimer les réponses du niveau ") + niveau + " ?"});
    EXPECT_FALSE(ReponseQuestionnaireDe(ItemNumero("Reunion parents"), premier));
    EXPECT_TRUE(ReponseQuestionnaireDe(ItemNumero("Sortie au musee"), premier)) << "the other item's answers stay";
}

TEST_F(ReponsesActualitesDemo, LecteurSansDroitDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(ConnecterCompteInternet(kCompteLecteurReponses, {}, 1400, 900));
    ASSERT_FALSE(AdministrationEcrans.AutoriseSaisieActualites());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse());
    ASSERT_NO_FATAL_FAILURE(CreerItem("Sortie au musee", kReponseOuiNon));
    ASSERT_NO_FATAL_FAILURE(OuvrirReponses("Sortie au musee"));
    EXPECT_FALSE(Arbre()->BoutonSupprimerReponses->isVisible()) << "no deletion without the right to enter the news";
    ASSERT_NO_FATAL_FAILURE(DeplierClasse());
    // a double click on a pupil's yes writes nothing
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeParticipationsInfosDiverses, 0, Rangee(kReponsesEleve, ""), true));
    EXPECT_EQ(PremiereReponse("Sortie au musee").second, std::nullopt);
    ASSERT_NO_FATAL_FAILURE(Image("reponses-actualites-oui-non-LR-lecteur"));
}

TEST_F(ReponsesActualitesDemo, ReponsesTextuellesDUneClasse) {
    ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasse());
    ASSERT_NO_FATAL_FAILURE(CreerItem("Idees de sorties", kReponseTextuelle));
    ASSERT_NO_FATAL_FAILURE(OuvrirReponses("Idees de sorties"));
    EXPECT_EQ(FicheAffInternetReponsesInformationsDiverses->LabelTitreNatureReponse->Caption(), Ansi("Nature de la réponse : Textuelle"));
    // the tree goes under the list, its classes at the top
    EXPECT_EQ(Arbre()->PanelFenetreReponsesInfosDiverses->parentWidget(), FicheAffInternetListeInfosDiverses()->PanelListeSecondaire);
    EXPECT_LT(Rangee(kReponsesNiveau, ""), 0) << "no level row for a text question";
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, Rangee(kReponsesClasse, nomClasse), false));
    ASSERT_NE(AffichageTexteReponses, nullptr);
    const std::string titre = AffichageTexteReponses->LabelTitre->Caption();
    EXPECT_EQ(titre.rfind(Ansi("Taux de participation - Général : 0/"), 0), 0u) << titre;
    EXPECT_NE(titre.find(" - " + nomClasse + " : 0/"), std::string::npos) << titre;
    EXPECT_EQ(AffichageTexteReponses->ZonePrincipale->Caption(), Ansi("Aucune réponse saisie"));

    // a family's text answer, given on the web, shows under the pupil's name
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, Rangee(kReponsesClasse, nomClasse), true));
    const int r = Rangee(kReponsesEleve, "");
    ASSERT_GT(r, 0);
    const uint32_t eleve = Arbre()->Lignes[size_t(r - 1)].EleveNumero;
    const std::string nom = Arbre()->Lignes[size_t(r - 1)].Libelle;
    const uint8_t aucun[7] = {};
    ASSERT_TRUE(ReponseQuestionnaireCreer(ItemNumero("Idees de sorties"), eleve, aucun, ReponsesInfoAujourdhui(), CreerTexteChaine("Le planetarium"), true));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, Rangee(kReponsesClasse, nomClasse), false));
    ASSERT_NE(AffichageTexteReponses, nullptr);
    EXPECT_NE(AffichageTexteReponses->LabelTitre->Caption().find(" : 1/"), std::string::npos);
    bool vu = false;
    for (vcl::TLabel* l : AffichageTexteReponses->Lignes) vu = vu || l->Caption() == "Le planetarium";
    EXPECT_TRUE(vu);
    ASSERT_NO_FATAL_FAILURE(Image("reponses-actualites-texte-RA-redacteur"));

    // the pupil's own row: his class and its count in the title, his answer below
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, Rangee(kReponsesEleve, nom), false));
    ASSERT_NE(AffichageTexteReponses, nullptr);
    const std::string titreEleve = AffichageTexteReponses->LabelTitre->Caption();
    EXPECT_NE(titreEleve.find(" - " + nomClasse + " : 1/"), std::string::npos) << titreEleve;
    vu = false;
    for (vcl::TLabel* l : AffichageTexteReponses->Lignes) vu = vu || l->Caption() == "Le planetarium";
    EXPECT_TRUE(vu);
}

} // namespace reponses_actualites_demo
} // namespace
} // namespace tvl::essai_demo
