// The news list of the real program on the demonstration base, for a news editor made on the users
// screen: an item typed in the creation row, renamed in place, duplicated twice and deleted with the
// mouse, the keyboard and the edit menu; a title taken in another case refused; the base saved and
// opened again.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "ActualitesDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl::essai_demo {
namespace {
namespace liste_actualites_demo {

class ListeActualitesDemo : public PageActualitesDemoEssai {
public:
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
};

TEST_F(ListeActualitesDemo, TapeeRenommeeDupliqueeDeuxFoisPuisSupprimee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
    ASSERT_TRUE(ModeAccesEnModification());
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieActualites());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    EXPECT_EQ(ModeInfosDiverses(), kModeInfosDiversesSaisie) << "the entry mode comes first";
    ASSERT_NE(ListeInfosDiversesCategorie(), 0u);
    EXPECT_EQ(ListeInfosDiversesCategorie(), CategorieSelectionneeListeCategories());
    ASSERT_EQ(Liste()->FixedRows(), 2) << "the titles and the creation row";
    const size_t avant = NombreItems();

    EXPECT_EQ(TaperDansLigneCreation("Sortie au musee"), 1);
    const auto cree = Item("Sortie au musee");
    ASSERT_TRUE(cree);
    EXPECT_EQ(NombreItems(), avant + 1);
    EXPECT_EQ(cree->NumeroCategorie, ListeInfosDiversesCategorie());
    EXPECT_EQ(cree->InfoPubliee, 0);
    EXPECT_EQ(cree->GenreReponse, kReponseAucune);
    EXPECT_EQ(cree->TailleReponse, 100);
    EXPECT_NE(cree->CorpsMessage, 0u);
    EXPECT_DOUBLE_EQ(cree->DateDePublicationFin - cree->DateDePublicationDebut, 363.0);
    ASSERT_NE(ListeInfosDiversesLigneSelectionnee(), nullptr);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Ident, cree->Ident);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Etat, kInfoNonPubliee);

    // the same title in capitals: refused with the message, nothing created
    messages.clear();
    EXPECT_EQ(TaperDansLigneCreation("SORTIE AU MUSEE"), 1);
    EXPECT_EQ(messages, std::vector<std::string>{Ansi("Ce nom est déjà dans la liste !\r\nCréation impossible.")});
    EXPECT_EQ(NombreItems(), avant + 1);

    // renamed in place: the same item, found by its ident
    messages.clear();
    EXPECT_EQ(::essai::RepondreSaisies({"Sortie au musee des arts"}, [] { DoubleCliquer(kColTitre, RangeeDe("Sortie au musee")); }), 1);
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    const auto renomme = Item("Sortie au musee des arts");
    ASSERT_TRUE(renomme);
    EXPECT_EQ(renomme->Ident, cree->Ident);
    EXPECT_FALSE(Item("Sortie au musee"));

    // twice duplicated with the button, then with the edit menu
    TFicheAffInternetListeInfosDiverses* e = FicheAffInternetListeInfosDiverses();
    ASSERT_NO_FATAL_FAILURE(Selectionner("Sortie au musee des arts"));
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(e->BoutonDupliquerInfosDiverses));
    ASSERT_TRUE(Item("Copie de Sortie au musee des arts"));
    ASSERT_NO_FATAL_FAILURE(Selectionner("Sortie au musee des arts"));
    ASSERT_TRUE(RegistreCoquille().Active("CmdDupliquerInfoDiverse"));
    FicheMenus()->ExecuterCommande("CmdDupliquerInfoDiverse", 0);
    essai_coquille::TournerJusquAOisivete();
    const auto copie2 = Item("Copie (2) de Sortie au musee des arts");
    ASSERT_TRUE(copie2);
    ASSERT_NE(ListeInfosDiversesLigneSelectionnee(), nullptr);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Ident, copie2->Ident) << "the copy is selected";
    EXPECT_EQ(NombreItems(), avant + 3);

    // deleted with the edit menu: No keeps it, Yes deletes it
    for (const int reponse : {vcl::mrNo, vcl::mrYes}) {
        std::vector<std::string> questions;
        ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t genre, uint8_t boutons, QWidget*, bool) {
            questions.push_back(texte);
            EXPECT_EQ(genre, gmConfirmation);
            EXPECT_EQ(boutons, mbOui | mbNon);
            return reponse;
        };
        ASSERT_TRUE(RegistreCoquille().Active("CmdSupprimerInfoDiverse"));
        FicheMenus()->ExecuterCommande("CmdSupprimerInfoDiverse", 0);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(questions, std::vector<std::string>{TraduireCle("EcnAffInternetListeInfosDiversesSupprimer")});
        EXPECT_EQ(Item("Copie (2) de Sortie au musee des arts").has_value(), reponse == vcl::mrNo);
    }
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee(), nullptr);
    EXPECT_FALSE(RegistreCoquille().Active("CmdSupprimerInfoDiverse"));
    EXPECT_EQ(RangeeDe("Copie (2) de Sortie au musee des arts"), -1);

    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_TRUE(Item("Sortie au musee des arts"));
    EXPECT_TRUE(Item("Copie de Sortie au musee des arts"));
    EXPECT_FALSE(Item("Copie (2) de Sortie au musee des arts"));
    EXPECT_EQ(NombreItems(), avant + 2);
}

} // namespace liste_actualites_demo
} // namespace
} // namespace tvl::essai_demo
