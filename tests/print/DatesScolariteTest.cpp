// The pupil identity form's entry and leaving dates picked in the real calendar, as a user does it: a double
// click on the field, a day from the keyboard, "Valider", a leaving date bounded by the entry, "Aucune
// date" which asks whether to reinstate the pupil. The base is read again after each gesture; the picture of
// the calendar open beside the field goes to build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

TDateTime VersDate(const QDate& d) { return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(d)); }

class DatesScolarite : public ::testing::Test {
public:
    std::vector<std::string> messages;
    QWidget fenetre;
    std::vector<uint32_t> eleves;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (const char* nom : {"DURAND", "MARTIN"}) {
            ASSERT_TRUE(CreerEleve(nom, "Marie", classe, 39000));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        fenetre.resize(700, 560);
        fenetre.show();
        SelectionRessources.Genre = kVueRessourceEleves;
        DisposerInfosEleveIdent(&fenetre);
        ASSERT_NE(FicheAffichageInfosEleveIdent(), nullptr);
        SelectionRessources[kVueRessourceEleves].Definir(eleves);
        RafraichirInfosEleveIdent();
        QScrollBar* b = FicheAffichageInfosEleveIdent()->Defilement->verticalScrollBar();
        b->setValue(b->maximum());
        QApplication::processEvents();
    }
    void TearDown() override {
        RetirerInfosEleveIdent();
        LibererFichesOuvertes();
        FermerBase();
        SelectionRessources.Reinitialiser();
        ProcAfficherMessage = nullptr;
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    TFicheAffichageInfosEleveIdent* F() { return FicheAffichageInfosEleveIdent(); }
    const Eleve& Relire(uint32_t e) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        return EleveCourant();
    }
    // A double click on the field; the open calendar takes the gesture.
    void Choisir(TVyxPanel* champ, std::function<void(TFicheChoixDate*)> geste) {
        bool vu = false;
        test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* f) {
            vu = true;
            geste(f);
        });
        messages.clear();
        QTest::mouseDClick(champ, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(vu) << "the calendar opened";
    }
};

TEST_F(DatesScolarite, EntreeEtSortieParLeCalendrier) {
    const TDateTime aujourdhui = std::floor(Maintenant());
    // entry: the calendar with its title and "Aucune date", on today, open to the right of the field;
    // one day more from the keyboard, then Enter
    Choisir(F()->VyxPanelDateDEntree, [&](TFicheChoixDate* f) {
        EXPECT_EQ(f->Caption(), TraduireCle("EcnClasseDateDEntree"));
        EXPECT_TRUE(f->PanelAucune->Visible());
        EXPECT_FALSE(f->Bouton1->Visible());
        EXPECT_EQ(f->DateCalendrier(), aujourdhui);
        const QPoint champ = F()->VyxPanelDateDEntree->mapToGlobal(QPoint(F()->VyxPanelDateDEntree->width(), 0));
        EXPECT_NEAR(f->x(), champ.x(), 10);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        test::SauverImage(f, "scolarite-calendrier-entree (secretariat)");
        QWidget* jours = f->Calendrier->focusProxy() ? f->Calendrier->focusProxy() : f->Calendrier;
        jours->setFocus();
        QTest::keyClick(jours, Qt::Key_Right);
        QTest::keyClick(f, Qt::Key_Return);
    });
    for (uint32_t e : eleves) EXPECT_EQ(Relire(e).DateEntree, aujourdhui + 1) << "every selected pupil";
    EXPECT_EQ(F()->VyxPanelDateDEntree->Caption(), DateEnTexteCourt(aujourdhui + 1));
    EXPECT_TRUE(messages.empty());

    // leaving does not come before entry: the bounded calendar opens on the entry rather than today; a first
    // leaving date follows in the class without a question
    Choisir(F()->VyxPanelDateDeSortie, [&](TFicheChoixDate* f) {
        EXPECT_EQ(f->Caption(), TraduireCle("EcnClasseDateDeSortie"));
        EXPECT_EQ(VersDate(f->Calendrier->minimumDate()), aujourdhui + 1);
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(messages.empty());
    for (uint32_t e : eleves) EXPECT_EQ(Relire(e).DateSortie, aujourdhui + 1);

    // "Aucune date": the question whether to reinstate the pupil, yes; the dates removed
    Choisir(F()->VyxPanelDateDeSortie, [](TFicheChoixDate* f) { QTest::mouseClick(f->PanelAucune, Qt::LeftButton); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffInfosEleveIdentVoulezVousReintegrezlEleveDansCesGroupesEtDansSaClasse"));
    for (uint32_t e : eleves) EXPECT_EQ(Relire(e).DateSortie, 0.0);

    // Escape: nothing changes
    Choisir(F()->VyxPanelDateDEntree, [](TFicheChoixDate* f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f, Qt::Key_Escape);
    });
    for (uint32_t e : eleves) EXPECT_EQ(Relire(e).DateEntree, aujourdhui + 1);
}

} // namespace
} // namespace tvl
