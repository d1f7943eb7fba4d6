/*
 * Turns a Qt rich-text editor into a letter drawn on A4 sheets, with formatting bars, a
 * merge-field menu and picture insertion. The editor and the letter object share one
 * QTextDocument, so the editor is made before the letter and the letter is released first.
 * Buttons, shortcuts and menus change that document or the letter's header flags; a repaint draws
 * the sheets, lets the letter paint its frame and letterhead, then draws the text on top. Margins
 * are stored in the document, and AjusterPage must run after they change to bring them into the
 * layout.
 */
#include "communication/letters/CadreTexteRiche.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "communication/letters/DocumentCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

QString TCadre(const char* cle) { return win::ToQString(TraduireCle(cle)); }

void MessageCadre(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK); }


// A new letter is A4 with the house's side margins.
rtf::PageRtf PageA4Lettre() {
    // Twips are 1/1440 inch: 210 mm gives 11906 and 297 mm gives 16838. The top and bottom margins
    // keep the defaults of PageRtf.
    const auto twips = [](double mm) { return int32_t(std::lround(ConvertirLongueur(mm, UniteLongueur::Millimetres, UniteLongueur::Twips))); };
    rtf::PageRtf page;
    page.Largeur = twips(210);
    page.Hauteur = twips(297);
    page.MargeGauche = page.MargeDroite = kMargeCoteLettreTwips;
    return page;
}

} // namespace

TEditeurPageCourrier::TEditeurPageCourrier(QWidget* parent) : TTexteRicheCorrige(parent) {
    setObjectName("WPRichText1");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // paintEvent covers the whole viewport itself, grey first and then the sheets, so Qt need not
    // fill it beforehand.
    viewport()->setAutoFillBackground(false);
    AjusterPage();
}

void TEditeurPageCourrier::AjusterPage() {
    QTextDocument* d = document();
    const rtf::PageRtf page = rtf::LirePage(*d);
    // Changing the root frame's format counts as an edit for Qt. The flag is put back afterwards,
    // so laying the page out never makes an untouched letter look modified.
    const bool modifie = d->isModified();
    const auto px = [](int32_t twips) { return ConvertirLongueur(twips, UniteLongueur::Twips, UniteLongueur::Pixels); };
    QTextFrameFormat f = d->rootFrame()->frameFormat();
    f.setLeftMargin(px(page.MargeGauche));
    f.setRightMargin(px(page.MargeDroite));
    f.setTopMargin(px(page.MargeHaut));
    f.setBottomMargin(px(page.MargeBas));
    // Setting the document margin rewrites the margins of the root frame, so it has to come before
    // the frame format that carries the letter's own margins.
    d->setDocumentMargin(0);
    d->rootFrame()->setFrameFormat(f);
    d->setModified(modifie);
    // Letters print on A4 whatever paper their file names: the sheets shown are the printed ones.
    const auto mm = [](double v) { return ConvertirLongueur(v, UniteLongueur::Millimetres, UniteLongueur::Pixels); };
    // At 96 dots per inch a sheet is 1123 pixels high and 794 wide. The lower bound of 1 keeps the
    // height usable as a divisor in NombrePagesAffichees.
    hauteurPage_ = std::max(1, int(std::lround(mm(297))));
    setLineWrapColumnOrWidth(std::max(1, int(std::lround(mm(210)))));
    Paginer();
}

void TEditeurPageCourrier::Paginer() {
    const QSizeF taille(lineWrapColumnOrWidth(), hauteurPage_);
    // Setting the page size lays the whole text out again, so it is done only when the size
    // differs.
    if (document()->pageSize() != taille) document()->setPageSize(taille);
}

void TEditeurPageCourrier::resizeEvent(QResizeEvent* e) {
    TTexteRicheCorrige::resizeEvent(e);
    Paginer();
}

int TEditeurPageCourrier::NombrePagesAffichees() const {
    const double h = document()->size().height();
    // A started page counts as a whole one: with sheets of 1123 pixels, a text 2000 high gives 2
    // pages. An empty letter still shows one.
    return std::max(1, int(std::ceil(h / hauteurPage_)));
}

void TEditeurPageCourrier::paintEvent(QPaintEvent* e) {
    {
        // This painter lives in its own block so that it has ended before the base class opens
        // another on the same viewport. The base call comes last because the text must lie over
        // the sheets and the letterhead.
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), QColor(0xD0, 0xD0, 0xD0));
        const int x = -horizontalScrollBar()->value();
        const int y0 = -verticalScrollBar()->value();
        const int largeur = lineWrapColumnOrWidth();
        for (int page = 0; page < NombrePagesAffichees(); ++page) {
            const int y = y0 + page * hauteurPage_;
            // Sheets wholly out of view are skipped. Scrolled down by 1500 with sheets of 1123,
            // page 0 ends at -377 and is passed over, while page 1 starts at -377 and is drawn.
            if (y > viewport()->height() || y + hauteurPage_ < 0) continue;
            p.fillRect(QRect(x, y, largeur, hauteurPage_), Qt::white);
            p.setPen(QColor(0x90, 0x90, 0x90));
            // drawRect puts its right and bottom lines one pixel past the given size, hence the 1
            // taken off to keep the outline on the sheet.
            p.drawRect(QRect(x, y, largeur - 1, hauteurPage_ - 1));
            if (SurPeindrePage) {
                // The callback draws in the sheet's own coordinates and is clipped to it. The
                // restore undoes both, or the next sheet would be shifted by this one's offset as
                // well.
                p.save();
                p.translate(x, y);
                p.setClipRect(QRect(0, 0, largeur, hauteurPage_));
                SurPeindrePage(p, page);
                p.restore();
            }
        }
    }
    TTexteRicheCorrige::paintEvent(e);
}

void TEditeurPageCourrier::mouseDoubleClickEvent(QMouseEvent* e) {
    TTexteRicheCorrige::mouseDoubleClickEvent(e);
    if (SurDoubleClic) SurDoubleClic();
}

bool TEditeurPageCourrier::WantKey(uint16_t key, vcl::TShiftState s) {
    return key == vcl::VK_RETURN || TTexteRicheCorrige::WantKey(key, s);
}

void TEditeurPageCourrier::KeyDown(uint16_t& key, vcl::TShiftState s) {
    // Enter is left as it came, neither cleared nor shown to the base class, so that the editor
    // can still break the paragraph with it.
    if (key == vcl::VK_RETURN) return;
    TTexteRicheCorrige::KeyDown(key, s);
}

void TEditeurPageCourrier::keyPressEvent(QKeyEvent* e) {
    // Ctrl and a letter reach the letter's shortcuts as the control character they type.
    if ((e->modifiers() & Qt::ControlModifier) && !isReadOnly() && SurRaccourci && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        // Ctrl+A gives 1, Ctrl+B gives 2, Ctrl+Z gives 26. A handler that takes the shortcut sets
        // the value to 0 and the key stops here; otherwise it goes on to the base editor like any
        // other key.
        int touche = 1 + (e->key() - Qt::Key_A);
        SurRaccourci(touche);
        if (touche == 0) {
            e->accept();
            return;
        }
    }
    TTexteRicheCorrige::keyPressEvent(e);
}

// The numbers offered are indexes into the catalogue's entries, and the same number is handed to
// choisi, so the caller can find the token again. A category without a catalogue leaves the menu
// empty.
void RemplirMenuRubriques(QMenu& menu, uint8_t categorie, const SourceRubriques& source, std::function<void(int numero)> choisi) {
    menu.clear();
    const CatalogueRubriques catalogue = source.Catalogue(categorie);
    if (catalogue == CatalogueRubriques::Aucun) return;
    const std::span<const RubriqueFusion> entrees = source.Entrees(catalogue);
    for (int n : source.Offertes(categorie, AdministrationEcrans.EstAdministrateur())) {
        // A number outside the catalogue is passed over instead of read beyond the entries.
        if (n < 0 || size_t(n) >= entrees.size()) continue;
        const RubriqueFusion& e = entrees[size_t(n)];
        switch (e.Genre) {
        case GenreRubrique::Separateur:
            menu.addSeparator();
            break;
        case GenreRubrique::Titre:
            menu.addAction(QString::fromUtf8(e.Description))->setEnabled(false);
            break;
        case GenreRubrique::Champ:
            // choisi and n are copied into the handler because it runs on a later click, after
            // this function has returned.
            QObject::connect(menu.addAction(QString::fromUtf8(e.Description)), &QAction::triggered, &menu, [choisi, n] { choisi(n); });
            break;
        }
    }
}

TCadreTexteRiche::TCadreTexteRiche(QWidget* parent) : QWidget(parent) {
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    PanelTitreMiseEnPage = new QWidget(this);
    PanelTitreMiseEnPage->setObjectName("PanelTitreMiseEnPage");
    PanelTitreMiseEnPage->setAutoFillBackground(true);
    QPalette blanc = PanelTitreMiseEnPage->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    PanelTitreMiseEnPage->setPalette(blanc);
    auto* titre = new QHBoxLayout(PanelTitreMiseEnPage);
    titre->setContentsMargins(4, 2, 4, 2);
    TitreMiseEnPage = new QLabel(TCadre("EcnAffLettreTypeTitreMiseEnPage"), PanelTitreMiseEnPage);
    titre->addWidget(TitreMiseEnPage, 1);
    colonne->addWidget(PanelTitreMiseEnPage);

    WPRichText1 = new TEditeurPageCourrier(this);
    // The letter is built on the editor's document, and before ConstruireBarre, whose button
    // handlers use it.
    courrier_ = std::make_unique<TTvlCourrier>(WPRichText1->document());
    WPRichText1->SurPeindrePage = [this](QPainter& p, int page) { PeindrePage(p, page); };
    WPRichText1->SurRaccourci = [this](int& touche) {
        // at the editing cursor: the selection, or what is typed next
        QTextCursor c = WPRichText1->textCursor();
        courrier_->TraiterRaccourci(touche, c);
        // textCursor() gives a copy, so the format the shortcut put on it reaches the editor only
        // when it is set back. A key that was not taken leaves the caret alone.
        if (touche == 0) WPRichText1->setTextCursor(c);
    };
    WPToolBar1 = new QToolBar(this);
    WPToolBar1->setObjectName("WPToolBar1");
    WPToolBar2 = new QToolBar(this);
    WPToolBar2->setObjectName("WPToolBar2");
    ConstruireBarre();
    colonne->addWidget(WPToolBar1);
    colonne->addWidget(WPToolBar2);
    colonne->addWidget(WPRichText1, 1);

    PopupMenuInsererRubrique = new QMenu(this);
    PopupMenuInsererRubrique->setObjectName("PopupMenuInsererRubrique");
    // The page is stored first because AjusterPage reads it from the document. The modified flag
    // is cleared last, so a frame just opened has nothing to save.
    rtf::DefinirPage(*WPRichText1->document(), PageA4Lettre());
    WPRichText1->AjusterPage();
    WPRichText1->document()->setModified(false);
}

TCadreTexteRiche::~TCadreTexteRiche() {
    // The letter points into the editor's document: it goes first.
    courrier_.reset();
}

void TCadreTexteRiche::ConstruireBarre() {
    TEditeurPageCourrier* ed = WPRichText1;
    SBCadreAdresse = new QToolButton(WPToolBar1);
    SBCadreAdresse->setObjectName("SBCadreAdresse");
    SBCadreAdresse->setText(TCadre("EcnAffLettreTypeCadreAdresse"));
    SBCadreAdresse->setToolTip(TCadre("EcnAffLettreTypeHintCadreAdresse"));
    SBCadreAdresse->setCheckable(true);
    // Checked before the signal is connected, so building the bar does not run the handler.
    SBCadreAdresse->setChecked(true);
    WPToolBar1->addWidget(SBCadreAdresse);
    connect(SBCadreAdresse, &QToolButton::toggled, this, [this](bool bas) {
        courrier_->ModifierCadreAdresse(bas);
        courrier_->Reformater();
        WPRichText1->viewport()->update();
    });

    SBImage = new QToolButton(WPToolBar1);
    SBImage->setObjectName("SBImage");
    SBImage->setText(TCadre("EcnAffLettreTypeImage"));
    SBImage->setToolTip(TCadre("EcnAffLettreTypeHintImage"));
    WPToolBar1->addWidget(SBImage);
    connect(SBImage, &QToolButton::clicked, this, [this] { ChoisirImage(); });

    CheckBoxEnteteEtablissement = new QCheckBox(TCadre("EcnAffLettreTypeAvecEntete"), WPToolBar1);
    CheckBoxEnteteEtablissement->setObjectName("CheckBoxEnteteEtablissement");
    CheckBoxEnteteEtablissement->setToolTip(TCadre("EcnAffLettreTypeHintEnteteEtablissement"));
    CheckBoxEnteteEtablissement->setChecked(true);
    WPToolBar1->addWidget(CheckBoxEnteteEtablissement);
    connect(CheckBoxEnteteEtablissement, &QCheckBox::toggled, this, [this](bool coche) {
        courrier_->ModifierEnteteEtablissement(coche);
        courrier_->Reformater();
        WPRichText1->viewport()->update();
    });
    WPToolBar1->addSeparator();
    ListePolices = new QFontComboBox(WPToolBar1);
    ListePolices->setObjectName("ListePolices");
    WPToolBar1->addWidget(ListePolices);
    // This signal also comes when code changes the list, which is why the caret handler at the end
    // of this method blocks it.
    connect(ListePolices, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        AppliquerFormat([&](QTextCharFormat& c) { c.setFontFamilies({f.family()}); });
    });
    ListeTailles = new QComboBox(WPToolBar1);
    ListeTailles->setObjectName("ListeTailles");
    for (int t : {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72}) ListeTailles->addItem(QString::number(t));
    ListeTailles->setCurrentText(QStringLiteral("10"));
    WPToolBar1->addWidget(ListeTailles);
    // textActivated comes from a choice by the user, not from setCurrentText. A text that is no
    // number reads as 0 and is ignored.
    connect(ListeTailles, &QComboBox::textActivated, this, [this](const QString& t) {
        const double taille = t.toDouble();
        if (taille > 0) AppliquerFormat([&](QTextCharFormat& c) { c.setFontPointSize(taille); });
    });
    commandesEdition_.insert(commandesEdition_.end(), {ListePolices, ListeTailles});

    // Two rows: the letter's own buttons and the character formats, then the edits and tables.
    QToolBar* barre = WPToolBar1;
    // Makes an action on the bar that barre points to at the time of the call, and records it so
    // that DefinirLectureSeule can grey it. faire is copied into the connection, as the parameter
    // is gone once the helper returns.
    const auto action = [this, &barre](const char* cle, const char* nom, std::function<void()> faire, bool cochable = false) {
        QAction* a = barre->addAction(TCadre(cle));
        a->setObjectName(nom);
        a->setCheckable(cochable);
        connect(a, &QAction::triggered, this, [faire] { faire(); });
        actionsEdition_.push_back(a);
        return a;
    };
    WPToolBar1->addSeparator();
    QAction* gras = action("EcnAffLettreTypeGras", "ActionGras", [this] {
        // The new state is worked out from the format at the caret, not from the button: normal
        // text turns bold, and anything heavier than normal goes back to normal.
        const bool g = WPRichText1->fontWeight() <= QFont::Normal;
        AppliquerFormat([&](QTextCharFormat& f) { f.setFontWeight(g ? QFont::Bold : QFont::Normal); });
    }, true);
    QAction* italique = action("EcnAffLettreTypeItalique", "ActionItalique", [this] {
        const bool i = !WPRichText1->fontItalic();
        AppliquerFormat([&](QTextCharFormat& f) { f.setFontItalic(i); });
    }, true);
    QAction* souligne = action("EcnAffLettreTypeSouligne", "ActionSouligne", [this] {
        const bool s = !WPRichText1->fontUnderline();
        AppliquerFormat([&](QTextCharFormat& f) { f.setFontUnderline(s); });
    }, true);
    WPToolBar1->addSeparator();
    // AlignAbsolute keeps left as left in a right-to-left paragraph, where Qt would otherwise swap
    // the sides.
    action("EcnAffLettreTypeAligneGauche", "ActionGauche", [ed] { ed->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); });
    action("EcnAffLettreTypeCentre", "ActionCentre", [ed] { ed->setAlignment(Qt::AlignHCenter); });
    action("EcnAffLettreTypeAligneDroite", "ActionDroite", [ed] { ed->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); });
    action("EcnAffLettreTypeJustifie", "ActionJustifie", [ed] { ed->setAlignment(Qt::AlignJustify); });
    WPToolBar1->addSeparator();
    // The helper holds barre by reference, so the actions made from here on land on the second
    // bar.
    barre = WPToolBar2;
    action("EcnAffLettreTypeCouleurTexte", "ActionCouleurTexte", [this] {
        const QColor c = QColorDialog::getColor(WPRichText1->textColor(), this);
        // A cancelled dialog returns an invalid colour, and the text is then left as it was.
        if (c.isValid()) AppliquerFormat([&](QTextCharFormat& f) { f.setForeground(c); });
    });
    action("EcnAffLettreTypeCouleurFond", "ActionCouleurFond", [this] {
        const QColor c = QColorDialog::getColor(Qt::white, this);
        if (c.isValid()) AppliquerFormat([&](QTextCharFormat& f) { f.setBackground(c); });
    });
    WPToolBar2->addSeparator();
    action("EcnAffLettreTypeAnnulerFrappe", "ActionAnnuler", [ed] { ed->undo(); });
    action("EcnAffLettreTypeRetablir", "ActionRetablir", [ed] { ed->redo(); });
    // Added without the helper, so it is not in actionsEdition_ and copying stays available in a
    // read-only letter.
    WPToolBar2->addAction(TCadre("EcnAffLettreTypeCopier"), ed, &QTextEdit::copy)->setObjectName("ActionCopier");
    action("EcnAffLettreTypeCouper", "ActionCouper", [ed] { ed->cut(); });
    action("EcnAffLettreTypeColler", "ActionColler", [ed] { ed->paste(); });
    WPToolBar2->addSeparator();
    action("EcnAffLettreTypeCreerTableau", "ActionTableau", [ed] {
        QTextTableFormat f;
        f.setBorder(1);
        f.setCellPadding(2);
        f.setCellSpacing(0);
        QTextCursor c = ed->textCursor();
        // the caret goes into the first cell, to type there at once
        ed->setTextCursor(c.insertTable(2, 2, f)->cellAt(0, 0).firstCursorPosition());
        ed->setFocus();
    });
    // Wraps a table operation so that it runs on the table and cell around the caret at the time
    // of the click, and does nothing when the caret is outside a table.
    const auto tableau = [ed](std::function<void(QTextTable&, const QTextTableCell&)> faire) {
        return [ed, faire] {
            QTextCursor c = ed->textCursor();
            QTextTable* t = c.currentTable();
            if (t) faire(*t, t->cellAt(c));
        };
    };
    action("EcnAffLettreTypeSelectionnerLigne", "ActionSelectionnerLigne", [ed] {
        QTextCursor c = ed->textCursor();
        QTextTable* t = c.currentTable();
        if (!t) return;
        const int ligne = t->cellAt(c).row();
        // The anchor goes to the start of the row's first cell and the caret to the end of its
        // last one, which makes Qt select whole cells.
        c.setPosition(t->cellAt(ligne, 0).firstCursorPosition().position());
        c.setPosition(t->cellAt(ligne, t->columns() - 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        ed->setTextCursor(c);
    });
    // Rows go in before the index given, so the one after the caret's puts the new row below. In a
    // table of 2 rows, the caret in row 1 gives index 2, which appends. Columns work the same way,
    // to the right.
    action("EcnAffLettreTypeInsererLigne", "ActionInsererLigne", tableau([](QTextTable& t, const QTextTableCell& c) { t.insertRows(c.row() + 1, 1); }));
    action("EcnAffLettreTypeSupprimerLigne", "ActionSupprimerLigne", tableau([](QTextTable& t, const QTextTableCell& c) { t.removeRows(c.row(), 1); }));
    action("EcnAffLettreTypeInsererColonne", "ActionInsererColonne",
           tableau([](QTextTable& t, const QTextTableCell& c) { t.insertColumns(c.column() + 1, 1); }));
    action("EcnAffLettreTypeSupprimerColonne", "ActionSupprimerColonne",
           tableau([](QTextTable& t, const QTextTableCell& c) { t.removeColumns(c.column(), 1); }));
    // A merged cell goes back to its cells; a single one becomes two side by side, the cells of its
    // column in the other rows spanning both.
    action("EcnAffLettreTypeScinderCellule", "ActionScinderCellule", tableau([](QTextTable& t, const QTextTableCell& c) {
        if (c.rowSpan() > 1 || c.columnSpan() > 1) return t.splitCell(c.row(), c.column(), 1, 1);
        const int ligne = c.row(), colonne = c.column();
        // Splitting cell (0,0) of a 2 by 2 table first makes 3 columns; row 1 then has its cells 0
        // and 1 merged, so it still shows two cells while row 0 shows three.
        t.insertColumns(colonne + 1, 1);
        for (int r = 0; r < t.rows(); ++r) {
            const QTextTableCell autre = t.cellAt(r, colonne);
            // Passed over are the split row itself, a cell that began in a higher row and was
            // handled there, and a cell that already spans the new column.
            if (r == ligne || autre.row() != r || autre == t.cellAt(r, colonne + 1)) continue;
            // The width runs from the cell's first column to the new one: with colonne 1 and a
            // cell that starts at column 0, 1 + 2 - 0 gives 3 columns.
            t.mergeCells(autre.row(), autre.column(), autre.rowSpan(), colonne + 2 - autre.column());
        }
    }));
    WPToolBar2->addSeparator();

    connect(ed, &QTextEdit::currentCharFormatChanged, this, [gras, italique, souligne, this](const QTextCharFormat& f) {
        gras->setChecked(f.fontWeight() > QFont::Normal);
        italique->setChecked(f.fontItalic());
        souligne->setChecked(f.fontUnderline());
        // Without the blockers, moving the caret would change the font list, whose signal would
        // apply that font to the text. The three buttons need none, since setChecked does not emit
        // triggered.
        const QSignalBlocker b1(ListePolices), b2(ListeTailles);
        if (!f.fontFamilies().toStringList().isEmpty()) ListePolices->setCurrentFont(QFont(f.fontFamilies().toStringList().first()));
        if (f.fontPointSize() > 0) ListeTailles->setCurrentText(QString::number(f.fontPointSize()));
    });

    commandesEdition_.insert(commandesEdition_.end(), {SBCadreAdresse, SBImage, CheckBoxEnteteEtablissement});
}

QToolButton* TCadreTexteRiche::AjouterBoutonRubriques() {
    if (boutonRubriques_) return boutonRubriques_;
    boutonRubriques_ = new QToolButton(WPToolBar1);
    boutonRubriques_->setObjectName("VyxSBInsererRubrique");
    boutonRubriques_->setText(TCadre("EcnAffLettreTypeInserer"));
    boutonRubriques_->setToolTip(TCadre("EcnAffLettreTypeHintInsererRubrique"));
    QFont f = boutonRubriques_->font();
    f.setBold(true);
    boutonRubriques_->setFont(f);
    boutonRubriques_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // First on the bar: it is what a template is written with.
    WPToolBar1->insertWidget(WPToolBar1->actions().value(0), boutonRubriques_);
    commandesEdition_.push_back(boutonRubriques_);
    // The button can be added after the frame was made read-only, so it takes the present state.
    boutonRubriques_->setEnabled(!lectureSeule_);
    return boutonRubriques_;
}

// The format starts empty and holds just what changer sets. Merging it therefore leaves the rest
// alone: a selection in several fonts made bold keeps its fonts.
void TCadreTexteRiche::AppliquerFormat(const std::function<void(QTextCharFormat&)>& changer) {
    if (lectureSeule_) return;
    QTextCharFormat f;
    changer(f);
    QTextCursor c = WPRichText1->textCursor();
    c.mergeCharFormat(f);
    // The cursor above is a copy; this call also sets the editor's own typing format, so with
    // nothing selected the next characters typed take the change.
    WPRichText1->mergeCurrentCharFormat(f);
    WPRichText1->setFocus();
}

void TCadreTexteRiche::PeindrePage(QPainter& canevas, int page) {
    // The document's painters read its header's flags themselves; 96 dots per inch on screen.
    if (courrier_->Entete.CadreAdresse) courrier_->DessinerCadreEnveloppe(canevas, page, 96, false, 96);
    if (courrier_->Entete.EnteteEtablissement) courrier_->DessinerEnteteEtablissement(canevas, page, 96, false, 96);
}

void TCadreTexteRiche::LireEnteteDuCourrier() {
    // Signals are blocked because the buttons are only catching up with the header; their handlers
    // would write the flags back and reformat the letter.
    const QSignalBlocker b1(CheckBoxEnteteEtablissement), b2(SBCadreAdresse);
    CheckBoxEnteteEtablissement->setChecked(courrier_->Entete.EnteteEtablissement != 0);
    SBCadreAdresse->setChecked(courrier_->Entete.CadreAdresse != 0);
    WPRichText1->AjusterPage();
    WPRichText1->viewport()->update();
}

// The flag is kept besides the greyed controls, since the methods that edit the text test it
// themselves and can be called without a button.
void TCadreTexteRiche::DefinirLectureSeule(bool lectureSeule) {
    lectureSeule_ = lectureSeule;
    WPRichText1->setReadOnly(lectureSeule);
    for (QWidget* w : commandesEdition_) w->setEnabled(!lectureSeule);
    for (QAction* a : actionsEdition_) a->setEnabled(!lectureSeule);
}

void TCadreTexteRiche::InsererTexte(const QString& texte) {
    if (lectureSeule_ || texte.isEmpty()) return;
    // Inserting through the cursor replaces the selection, if there is one, and the edit reaches
    // the editor since the copied cursor works on the same document.
    WPRichText1->textCursor().insertText(texte);
    WPRichText1->document()->setModified(true);
    WPRichText1->viewport()->update();
    WPRichText1->setFocus();
}

void TCadreTexteRiche::InitialiserCourrier(uint8_t categorie) {
    TTvlCourrier& c = *courrier_;
    c.Entete.Categorie = categorie;
    c.Entete.LibelleLettreType.clear();
    c.Entete.DateCourrier = double(Maintenant());
    c.ModifierEnteteEtablissement(true);
    c.ModifierCadreAdresse(true);
    QTextDocument* d = WPRichText1->document();
    // Clearing also drops the root frame's margins, so the page is defined and laid out again
    // after it. The address block comes later still, or it would be wiped with the old text.
    d->clear();
    rtf::DefinirPage(*d, PageA4Lettre());
    WPRichText1->AjusterPage();
    c.InsererAdresseAuto(categorie);
    WPRichText1->BrancherCorrecteur();
}

bool TCadreTexteRiche::EnregistrerLettreType(std::string& libelle, uint8_t categorie) {
    WPRichText1->document()->setModified(true);
    TTvlCourrier& c = *courrier_;
    c.Entete.Categorie = categorie;
    // The header takes at most 24 characters of the label; the caller's string is not changed
    // here.
    c.Entete.LibelleLettreType = libelle.substr(0, 24);
    c.Entete.DateCourrier = double(Maintenant());
    // The two buttons decide what is saved, whatever the header held before.
    c.ModifierCadreAdresse(SBCadreAdresse->isChecked());
    c.ModifierEnteteEtablissement(CheckBoxEnteteEtablissement->isChecked());
    return c.Sauver(NomFichier, 255);
}

void TCadreTexteRiche::ChoisirImage() {
    if (lectureSeule_) return;
    // The button stays pressed while the dialog is open, as exec returns only once it is closed.
    SBImage->setDown(true);
    QFileDialog dialogue(this);
    dialogue.setObjectName("DialogueImage");
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilters({TCadre("TvlConstFiltreBmp"), TCadre("TvlConstFiltreJpg"), TCadre("TvlConstFiltreImages")});
    if (dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty()) InsererImage(dialogue.selectedFiles().first());
    SBImage->setDown(false);
}

// Checks go from cheap to costly: file size, then the picture's format and dimensions, then its
// bytes. Each refusal after the read-only test shows a message and leaves the letter as it was.
bool TCadreTexteRiche::InsererImage(const QString& chemin) {
    if (lectureSeule_) return false;
    const QFileInfo info(chemin);
    // The size is known before anything is read: a huge file is never loaded.
    if (!info.isFile() || info.size() > kOctetsImageLettreMax) {
        MessageCadre("EcnAffLettreTypeImageTropGrande");
        return false;
    }
    QImageReader lecteur(chemin);
    // The format is taken from the content, so a JPEG named .bmp is still read as a JPEG.
    lecteur.setDecideFormatFromContent(true);
    const QSize taille = lecteur.size();
    const QByteArray format = lecteur.format().toLower();
    // The product is made in 64 bits: 60000 by 60000 is 3.6 billion, more than an int holds. A
    // size the reader cannot tell is invalid, counts as empty and is refused.
    if (!lecteur.canRead() || taille.isEmpty() || int64_t(taille.width()) * taille.height() > rtf::kPixelsImageMax) {
        MessageCadre("EcnAffLettreTypeImageRefusee");
        return false;
    }
    QByteArray octets;
    // PNG and JPEG files go in byte for byte, so a photograph is not compressed a second time.
    if (format == "png" || format == "jpeg" || format == "jpg") {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) {
            MessageCadre("EcnAffLettreTypeImageRefusee");
            return false;
        }
        octets = f.readAll();
    } else {
        // The letter keeps PNG and JPEG only: any other picture is kept as PNG.
        const QImage image = lecteur.read();
        // The buffer writes straight into octets, so the saved PNG is there for the insertion
        // below.
        QBuffer tampon(&octets);
        if (image.isNull() || !tampon.open(QIODevice::WriteOnly) || !image.save(&tampon, "PNG")) {
            MessageCadre("EcnAffLettreTypeImageRefusee");
            return false;
        }
    }
    // 1440 twips are one inch, the square used as it stands when ImageCarree is set.
    int32_t largeur = 1440, hauteur = 1440;
    if (!ImageCarree) {
        // Its own size, made smaller to fit between the margins of the A4 sheet, its proportions kept.
        const rtf::PageRtf page = rtf::LirePage(*WPRichText1->document());
        // With the margins of a new letter, 11906 - 2 x 1343 leaves 9220 twips. Margins that leave
        // less than an inch still count as one inch.
        const double place = std::max<int32_t>(1440, PageA4Lettre().Largeur - page.MargeGauche - page.MargeDroite);
        largeur = int32_t(ConvertirLongueur(taille.width(), UniteLongueur::Pixels, UniteLongueur::Twips));
        hauteur = int32_t(ConvertirLongueur(taille.height(), UniteLongueur::Pixels, UniteLongueur::Twips));
        if (largeur > place) {
            // The height is scaled before the width is overwritten, as it needs the old one. A
            // picture of 800 by 600 pixels is 12000 by 9000 twips; at a width of 9220 its height
            // becomes 6915.
            hauteur = int32_t(std::lround(hauteur * place / largeur));
            largeur = int32_t(place);
        }
    }
    QTextCursor c = WPRichText1->textCursor();
    WPRichText1->setFocus();
    if (!rtf::InsererImage(c, QByteArrayView(octets), largeur, hauteur)) {
        MessageCadre("EcnAffLettreTypeImageRefusee");
        return false;
    }
    // The caret follows the inserted picture, so typing goes on from where the insertion left the
    // cursor.
    WPRichText1->setTextCursor(c);
    WPRichText1->document()->setModified(true);
    WPRichText1->viewport()->update();
    return true;
}

} // namespace tvl
