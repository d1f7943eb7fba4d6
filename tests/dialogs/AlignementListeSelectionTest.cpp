// Where the pick list puts its texts: the labels and the column titles against the right edge of
// their cell and at its top, read back from the pixels of the list as shown.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "dialogs/RepondeurSaisie.h"

using namespace tvl;

namespace {

struct Encre {
    int Gauche = 1 << 20, Droite = -1, Haut = 1 << 20, Bas = -1;
    bool Vide() const { return Droite < 0; }
};

// The dark pixels of a cell (its text), relative to the cell.
Encre EncreDeCellule(const QImage& image, const vcl::TRect& r) {
    Encre e;
    for (int y = r.Top; y < r.Bottom && y < image.height(); ++y)
        for (int x = r.Left; x < r.Right && x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 90) {
                e.Gauche = std::min(e.Gauche, x - r.Left);
                e.Droite = std::max(e.Droite, x - r.Left);
                e.Haut = std::min(e.Haut, y - r.Top);
                e.Bas = std::max(e.Bas, y - r.Top);
            }
    return e;
}

class AlignementListeSelection : public ::testing::Test {
protected:
    TProcAfficherMessage ancien = ProcAfficherMessage;
    void SetUp() override {
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            return int(vcl::mrOk);
        };
    }
    void TearDown() override {
        ProcAfficherMessage = ancien;
        LibererTableListeSelection();
    }
};

// The labels (bold and regular) and the titles are right-aligned and top-aligned: the text ends
// near the cell's right edge and leaves more room below it than above.
TEST_F(AlignementListeSelection, LibellesEtTitresADroiteEnHaut) {
    struct Cas {
        const char* nom;
        std::function<void()> colonnes;
        int colonne;
    } cas[] = {
        {"tick first, bold labels", [] { DefinirColonnesCocheNom(); }, 1},
        {"label first, regular labels", [] { DefinirColonnesLibelleCoche("Nom", "Sel"); }, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CreerTableListeSelection();
        AjouterLigneListeSelection(11, 1, "Ligne", false, true);
        AjouterLigneListeSelection(12, 2, "Ligne", false, true);
        std::optional<Encre> titre, libelle;
        vcl::TRect cellule{}, entete{};
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
            TVyxStringList* l = f->ListeSelection->Liste;
            const QImage image = l->Client()->grab().toImage();
            l->RectangleCellule(c.colonne, 0, entete);
            titre = EncreDeCellule(image, entete);
            // a row drawn on white (not selected)
            for (int ligne = l->FixedRows(); ligne < l->FixedRows() + 2 && !libelle; ++ligne) {
                l->RectangleCellule(c.colonne, ligne, cellule);
                if (qGray(image.pixel(cellule.Right - 1, cellule.Bottom - 1)) > 200) libelle = EncreDeCellule(image, cellule);
            }
            QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton, {}, f->BtnAnnuler->rect().center());
        });
        OuvrirListeSelection({0, 0}, "Alignement", "", c.colonnes);
        ASSERT_TRUE(libelle && !libelle->Vide());
        EXPECT_GE(libelle->Droite, cellule.Width() - 8) << "the label ends at the right edge";
        EXPECT_GT(libelle->Gauche, cellule.Width() / 2) << "a short label starts in the right half";
        EXPECT_LT(libelle->Haut + 2, cellule.Height() - 1 - libelle->Bas) << "more room below than above: top-aligned";
        ASSERT_TRUE(titre && !titre->Vide());
        EXPECT_GE(titre->Droite, entete.Width() - 8) << "the title ends at the right edge";
        EXPECT_LT(titre->Haut + 2, entete.Height() - 1 - titre->Bas) << "the title at the top";
        LibererTableListeSelection();
    }
}

} // namespace
