#pragma once
// The frame a screen embeds to write a letter: the letter document on a rich-text editor laid out
// as the template's pages, a formatting tool bar, the button of the window envelope's address
// frame, the letterhead box and the picture button. The pages' letterhead and frame are painted by
// the letter document over each page the editor shows; neither is part of the text.
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "communication/letters/RubriquesFusion.h"
#include "controls/TexteRicheCorrige.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QPainter;
class QToolBar;
class QToolButton;

namespace tvl {

class TTvlCourrier;

// Pictures over this size are refused before they are read.
constexpr qint64 kOctetsImageLettreMax = qint64(20) << 20;
// New letters are A4 with these side margins.
constexpr int32_t kMargeCoteLettreTwips = 1343;

// The editor of a letter: the text laid out at its page's width, each page drawn as a sheet, and a
// paint of each page over which the letterhead and frame are drawn.
class TEditeurPageCourrier : public TTexteRicheCorrige {
public:
    explicit TEditeurPageCourrier(QWidget* parent = nullptr);

    // The document's margins (in twips) taken again for the layout, on A4 sheets.
    void AjusterPage();
    int HauteurPagePixels() const { return hauteurPage_; }
    int NombrePagesAffichees() const;

    // Called for each page shown, the painter at the page's top-left corner, 96 dots per inch.
    std::function<void(QPainter& canevas, int page)> SurPeindrePage;
    std::function<void()> SurDoubleClic;
    // A control character typed (Ctrl and a letter); set to 0 when taken as a shortcut.
    std::function<void(int& touche)> SurRaccourci;

    // Enter breaks the paragraph, as in any letter: it is not the form's.
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The editor lays the text out on an endless page: the page's height given back after it.
    void Paginer();
    int hauteurPage_ = 1123;
};

// Where the merge-field menus take their entries: the catalogues by default.
struct SourceRubriques {
    std::function<CatalogueRubriques(uint8_t categorie)> Catalogue = CatalogueDeCategorie;
    std::function<std::span<const RubriqueFusion>(CatalogueRubriques)> Entrees = EntreesCatalogue;
    std::function<std::vector<int>(uint8_t categorie, bool administrateur)> Offertes =
        static_cast<std::vector<int> (*)(uint8_t, bool)>(RubriquesOffertes);
    std::function<QString(CatalogueRubriques, int)> Jeton = JetonRubrique;
};

// The menu of the fields a category offers, in entry order: a field calls choisi with its entry
// number, a heading is a line without action, a separator a separator.
void RemplirMenuRubriques(QMenu& menu, uint8_t categorie, const SourceRubriques& source, std::function<void(int numero)> choisi);

class TCadreTexteRiche : public QWidget {
public:
    explicit TCadreTexteRiche(QWidget* parent = nullptr);
    ~TCadreTexteRiche() override;

    TTvlCourrier& Courrier() const { return *courrier_; }
    // The template's file name: empty at first, ".COU" before a save that names it.
    std::string NomFichier;

    // A new empty letter of that category, its address block at the top.
    virtual void InitialiserCourrier(uint8_t categorie);
    // Saves the letter as a template file; True when written.
    virtual bool EnregistrerLettreType(std::string& libelle, uint8_t categorie);

    // A picture file at the caret; refused with a message when it is not a picture or is over
    // 20 MB. True when inserted.
    bool InsererImage(const QString& chemin);
    // The letterhead and frame buttons follow the document's header.
    void LireEnteteDuCourrier();
    void DefinirLectureSeule(bool lectureSeule);
    bool LectureSeule() const { return lectureSeule_; }

    // The text's tokens inserted at the caret, the editor marked modified and focused.
    void InsererTexte(const QString& texte);

    QWidget* PanelTitreMiseEnPage = nullptr;
    QLabel* TitreMiseEnPage = nullptr;
    QToolBar* WPToolBar1 = nullptr;
    QToolBar* WPToolBar2 = nullptr;
    QFontComboBox* ListePolices = nullptr;
    QComboBox* ListeTailles = nullptr;
    QToolButton* SBCadreAdresse = nullptr;
    QToolButton* SBImage = nullptr;
    QCheckBox* CheckBoxEnteteEtablissement = nullptr;
    TEditeurPageCourrier* WPRichText1 = nullptr;
    QMenu* PopupMenuInsererRubrique = nullptr;

    // Images: a square inch whatever their size, or their own size within the text's width.
    bool ImageCarree = true;
    SourceRubriques Rubriques;

    // The button that opens the merge-field menu, on the tool bar; made once.
    QToolButton* AjouterBoutonRubriques();

protected:
    virtual void PeindrePage(QPainter& canevas, int page);
    QToolButton* boutonRubriques_ = nullptr;

private:
    void ConstruireBarre();
    void ChoisirImage();
    void AppliquerFormat(const std::function<void(class QTextCharFormat&)>& changer);
    std::unique_ptr<TTvlCourrier> courrier_;
    bool lectureSeule_ = false;
    std::vector<QWidget*> commandesEdition_;
    std::vector<class QAction*> actionsEdition_;
};

} // namespace tvl
