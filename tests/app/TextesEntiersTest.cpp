// Every screen the shell registers, shown by the supervisor on the demonstration base at the
// smallest window the program is used in, 1024 x 700, and at a large one, 1600 x 1000: no label,
// check box, radio button or push button shows its text cut short. Each tab is opened, then each
// sheet of the page controls it shows, two levels down, and each display a data page switches to
// with its buttons, with a pupil chosen so that the pupil file shows too. A picture of each place
// walked goes to build/test-artifacts/textes-entiers-<size>-<place>.png.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ConnexionDemoEssai.h"
#include "TextesCoupes.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

struct Taille {
    int Largeur, Hauteur;
};

class TextesEntiers : public essai_demo::FenetreConnectee, public ::testing::WithParamInterface<Taille> {
public:
    std::vector<std::string> fautes;
    std::set<std::string> vues;  // one report per cut text and place

    const std::set<std::string> connus = Connus();

    // The cuts known and not mended yet: "class name|text" a line, what follows a "#" a comment.
    static std::set<std::string> Connus() {
        std::set<std::string> c;
        QFile fichier(QStringLiteral(TVL_SOURCE_DIR "/tests/app/TextesCoupesConnus.txt"));
        if (!fichier.open(QIODevice::ReadOnly)) return c;
        for (const QByteArray& brute : fichier.readAll().split('\n')) {
            const QByteArray ligne = brute.left(brute.indexOf('#') < 0 ? brute.size() : brute.indexOf('#')).trimmed();
            if (!ligne.isEmpty()) c.insert(ligne.toStdString());
        }
        return c;
    }
    void Verifier(const std::string& ou) {
        Photo(ou);
        for (const essai_textes::TexteCoupe& c : essai_textes::TextesCoupes(f)) {
            const std::string cle = c.Controle + "|" + c.Texte;
            if (connus.count(cle) || !vues.insert(cle).second) continue;
            fautes.push_back(ou + ": \"" + c.Texte + "\" (" + c.Controle + ") needs " + std::to_string(c.Besoin) + " px, has " +
                             std::to_string(c.Place));
        }
    }
    // A picture of the window at each place walked, taken with the supervisor's rights:
    // textes-entiers-<size>-<place>.png.
    void Photo(const std::string& ou) {
        QString nom = QString::fromStdString(ou).toLower();
        nom.replace(QRegularExpression("[^a-z0-9\u00e0-\u00ff]+"), "-");
        f->grab().save(::essai::DossierArtefacts() + "/textes-entiers-" + nom + ".png");
    }
    // The displays a data page switches between with its buttons ("BtnAfficher..."), each shown in
    // turn with the page controls it brings.
    void ParcourirAffichages(QWidget* page, const std::string& ou, int profondeur) {
        std::vector<QPointer<QAbstractButton>> boutons;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith("BtnAfficher") && b->isVisible() && b->isEnabled()) boutons.push_back(b);
        for (const QPointer<QAbstractButton>& b : boutons) {
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            const std::string ici = ou + " / " + b->objectName().toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
            Verifier(ici);
            ParcourirFeuillets(page, ici, profondeur + 1);
        }
    }
    // Each sheet of the page controls shown under the widget (those not inside another one under
    // it), and the page controls of each sheet in turn.
    void ParcourirFeuillets(QWidget* racine, const std::string& ou, int profondeur) {
        if (profondeur > 2 || !racine) return;
        const auto premierNiveau = [racine](QTabWidget* t) {
            for (QWidget* p = t->parentWidget(); p && p != racine; p = p->parentWidget())
                if (qobject_cast<QTabWidget*>(p)) return false;
            return true;
        };
        std::vector<QPointer<QTabWidget>> classeurs;
        for (QTabWidget* t : racine->findChildren<QTabWidget*>())
            if (t->isVisible() && premierNiveau(t)) classeurs.push_back(t);
        for (const QPointer<QTabWidget>& t : classeurs) {
            for (int i = 0; t && i < t->count(); ++i) {
                if (!t->isVisible() || !t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                essai_coquille::TournerJusquAOisivete();
                if (!t) break;
                const std::string ici = ou + " / " + t->tabText(i).toStdString();
                Verifier(ici);
                if (t->currentIndex() != i) continue;
                ParcourirFeuillets(t->currentWidget(), ici, profondeur + 1);
                ParcourirAffichages(t->currentWidget(), ici, profondeur + 1);
            }
        }
    }
};

TEST_P(TextesEntiers, SurChaqueEcranInscrit) {
    const Taille t = GetParam();
    ASSERT_NO_FATAL_FAILURE(Connecter("SPR", "CHEF", t.Largeur, t.Hauteur));
    // a pupil chosen: his file shows on the pupils' page
    TTableStockage* eleves = UniteEleves().Table();
    ASSERT_TRUE(StockageAllerAuPremier(eleves, 0));
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{StockageNumeroRecordCourant(eleves)});
    int ouverts = 0;
    for (int onglet = 1; onglet < kNombreOnglets; ++onglet) {
        if (!RegistreCoquille().OngletEnregistre(onglet)) continue;
        SelectionnerOnglet(onglet, 0, true);
        essai_coquille::TournerJusquAOisivete();
        if (OngletCourant != onglet) continue;  // not shown to this user
        ++ouverts;
        const std::string ou = std::to_string(t.Largeur) + "x" + std::to_string(t.Hauteur) + " tab " + std::to_string(onglet);
        Verifier(ou);
        ParcourirFeuillets(f, ou, 0);
    }
    EXPECT_GE(ouverts, 3);
    for (const std::string& faute : fautes) ADD_FAILURE() << faute;
}

INSTANTIATE_TEST_SUITE_P(Tailles, TextesEntiers, ::testing::Values(Taille{1024, 700}, Taille{1600, 1000}),
                         [](const ::testing::TestParamInfo<Taille>& i) {
                             return std::to_string(i.param.Largeur) + "x" + std::to_string(i.param.Hauteur);
                         });

} // namespace
} // namespace tvl
