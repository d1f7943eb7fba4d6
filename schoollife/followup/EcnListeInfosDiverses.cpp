/*
 * One small window serves several kinds of detail list: sent letters or messages, the detail of an
 * absence, requests, lessons of an absent teacher, work given. Opening it creates a form, which
 * builds its rows in memory, declares the columns of the kind asked for and sizes itself to the
 * content. Drawing and navigation routines then read those rows by index. A single form is kept at
 * a time, and a separate flag tells whether it is open, because a closed form is only hidden. Rows
 * can be deleted in the two sent-mail kinds, which also deletes the follow-up record.
 */
#include "schoollife/followup/EcnListeInfosDiverses.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cstdio>

#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

using namespace vcl;

namespace {

// VCL colours are written blue, green, red from the high byte, so this is a pale yellow: red and
// green full, blue slightly lower.
constexpr TColor kCouleurFondInfos = 0x00E1FFFF;
constexpr TColor kCouleurEnteteTravaux = 10066227;
constexpr int kHauteurLigneInfos = 19;
constexpr uint32_t kFormatInfos = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// gFiche can still point to a form that was closed and hidden, so a non-null pointer does not mean
// that the window is showing; gOuverte tells that. The next opening deletes the old form.
TFicheListeInfoDiverses* gFiche = nullptr;
bool gOuverte = false;

TFicheListeInfoDiverses* F() { return gFiche; }

// Turns a grid row into a data row by taking off the fixed title rows: with two of them, grid row
// 3 is Lignes[1]. Title rows and rows past the end give null, which the callers test. The pointer
// holds only until Lignes is changed.
const LigneInfosDiverses* LigneDeRangee(const TVyxCustomList* l, int row) {
    const TFicheListeInfoDiverses* f = F();
    if (!f) return nullptr;
    const int i = row - l->FixedRows();
    return i >= 0 && i < int(f->Lignes.size()) ? &f->Lignes[size_t(i)] : nullptr;
}

// A heading among the works given is recognised by its four texts being identical. A row with all
// four empty passes the test too.
bool EstEntete(const LigneInfosDiverses& l) { return l.Texte == l.TexteA && l.Texte == l.TexteB && l.Texte == l.TexteC; }

// A selected cell keeps the colours already set on the canvas; the others are put back to black on
// white. The style is reset in both cases, so that bold from a cell drawn earlier does not carry
// over.
void PreparerCellule(TCanvas& c, const TRect& r, TListVyxDrawState etat) {
    if (!(etat & gdSelected)) {
        c.Brush.Color = clWhite;
        c.Font.SetColor(clBlack);
    }
    c.Font.SetStyle(0);
    c.FillRect(r);
}

void DessinerTitre(TVyxCustomList* l, const TRect& r, const std::string& titre) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(fsBold);
    DessinerTexteCentreMultiligne(c, r, titre, true);
}

// Draws the action's image, or its short text when it has none, and nothing when the action is 0
// or its record is gone. The icon is read from the current record, hence the move under a saved
// position.
void DessinerIconeAction(TCanvas& c, int x, const TRect& r, uint32_t action) {
    TTableStockage* t = UniteActionsDeSuivi().Table();
    if (!t || action == 0) return;
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, action)) return;
    const IconeActionDeSuivi icone = ActionDeSuiviIcone();
    const QImage image = ImageActionDeSuivi(icone.Image);
    // The image is centred in the row's height: 15 pixels high in a 19 pixel row, it starts 2
    // pixels below the top.
    if (!image.isNull()) c.Draw(x, r.Top + (r.Height() - image.height()) / 2, image);
    else {
        TRect t2 = r;
        t2.Left = x;
        DessinerTexteCellule(c, t2, 0, 0, icone.Texte, kFormatInfos);
    }
}

// Gives an empty text for action 0 or a record that cannot be read, so callers can join the result
// without testing it.
std::string LibelleAction(uint32_t action) {
    const auto a = action ? LireEnregistrement<ActionDeSuivi>(action) : std::nullopt;
    return a ? a->Libelle.Texte() : std::string();
}

std::string OuiNon(bool v) { return TraduireCle(v ? "TvlConstOUIMaj" : "TvlConstNONMaj"); }

// The value is in hundredths of a half-day and is shown with a decimal comma: 150 gives "1,50" and
// 5 gives "0,05", the two-digit format keeping the leading zero. Zero is shown as a dash.
std::string DemiJournees(int32_t centiemes) {
    if (centiemes == 0) return "-";
    char t[32];
    std::snprintf(t, sizeof t, "%d,%02d", centiemes / 100, std::abs(centiemes % 100));
    return t;
}

// A cell routine drawing one text of the row at the inset, with the alignment.
TDessinColonne CelluleTexte(std::string LigneInfosDiverses::*champ, int marge, uint32_t alignement) {
    // The field, margin and alignment are captured by value because the routine runs at paint
    // time, long after the column was declared. The cell is cleared even when no data row stands
    // behind it.
    return [champ, marge, alignement](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
        TCanvas& c = l->Canvas();
        PreparerCellule(c, r, etat);
        if (const LigneInfosDiverses* ligne = LigneDeRangee(l, row))
            DessinerTexteCellule(c, r, marge, 0, ligne->*champ, (kFormatInfos & ~DT_LEFT) | alignement);
    };
}

// Same drawing as CelluleTexte, with a fixed margin of 2, for columns whose text is worked out
// from the row at each painting.
TDessinColonne CelluleCalculee(std::function<std::string(const LigneInfosDiverses&)> texte, uint32_t alignement) {
    return [texte, alignement](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
        TCanvas& c = l->Canvas();
        PreparerCellule(c, r, etat);
        if (const LigneInfosDiverses* ligne = LigneDeRangee(l, row))
            DessinerTexteCellule(c, r, 2, 0, texte(*ligne), (kFormatInfos & ~DT_LEFT) | alignement);
    };
}

TDessinColonne Titre(const std::string& texte) {
    // The title is captured as a copy, already translated when the column was declared.
    return [texte](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { DessinerTitre(l, r, texte); };
}

// Kind 3's titles: columns 1 and 2 over both fixed rows, 3 to 5 and 6 to 8 sharing the first.
TDessinColonne TitreDetail(int colonne) {
    // The second-row titles of columns 3 to 8, in column order: the index is the column less 3, so
    // column 5 takes the third entry. Columns 1 and 2 return before reaching this table.
    static const char* const kBas[] = {"EcnListeInfosDiversesCourrierBrutes", "EcnListeInfosDiversesCourrierCalculees",
                                       "EcnListeInfosDiversesCourrierBulletin", "EcnListeInfosDiversesCourrierRecevable",
                                       "EcnListeInfosDiversesCourrierHorsEtablissement", "EcnListeInfosDiversesCourrierSante"};
    return [colonne](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) {
        TRect t = r;
        // The rectangle is first widened to the whole merged cell, so the title is centred over
        // its group and not over one column. The list's column index is raised by one for this
        // call.
        static_cast<TVyxStringList*>(l)->EtendreCelluleFusionnee(std::to_string(colonne), col + 1, row, t);
        if (colonne == 1) return DessinerTitre(l, t, TraduireCle("EcnListeInfosDiversesCourrierHeuresCours"));
        if (colonne == 2) return DessinerTitre(l, t, TraduireCle("EcnListeInfosDiversesCourrierOuverte"));
        // Columns of one group draw the same first-row title over the same merged area: half-days
        // for 3 to 5, statuses for 6 to 8.
        if (row == 0)
            return DessinerTitre(l, t, TraduireCle(colonne <= 5 ? "EcnListeInfosDiversesCourrierNombreDemiJournees"
                                                        : "EcnListeInfosDiversesCourrierStatuts"));
        DessinerTitre(l, t, TraduireCle(kBas[colonne - 3]));
    };
}

} // namespace

// ---------------------------------------------------------------- the form

TFicheListeInfoDiverses::TFicheListeInfoDiverses(QWidget* owner) : TForm(owner) {
    // Builds the controls once, without rows or columns; Remplir adds those for the kind asked.
    // The list's routines work on Lignes, with Courante as the cursor.
    setObjectName("FicheListeInfoDiverses");
    SetBorderStyle(TFormBorderStyle::bsNone);
    Position = TPosition::poDesigned;
    SetBounds(0, 0, 459, 187);
    Font().SetName("Arial");
    Font().SetHeight(-11);

    PanelFond = Child<TVyxPanel>(this, "PanelFond");
    PanelFond->SetAlign(TAlign::alClient);
    PanelFond->SetBorderWidth(5);
    PanelFond->SetBevelOuterLightColor(clBlack);
    PanelFond->SetBevelOuterShadowColor(clBlack);
    PanelFond->SetColor(kCouleurFondInfos);

    PanelTitre = Child<TVyxPanel>(PanelFond, "PanelTitre");
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetAlign(TAlign::alTop);
    PanelTitre->SetHeight(18);
    PanelTitre->SetColor(kCouleurFondInfos);
    LabelTitre = Child<TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->SetBounds(4, 1, 400, 16);
    LabelTitre->Font().SetName("Arial");
    LabelTitre->Font().SetHeight(-12);
    LabelTitre->Font().SetStyle(fsBold);

    PanelListe = Child<TVyxPanel>(PanelFond, "PanelListe");
    PanelListe->SetBevelOuter(TBevelCut::bvNone);
    PanelListe->SetAlign(TAlign::alTop);
    PanelListe->SetColor(kCouleurFondInfos);
    ListeInfos = Child<TVyxSortedStringList>(PanelListe, "ListeInfos");
    auto* l = ListeInfos->Liste;
    l->Font().SetName("Arial");
    l->Font().SetHeight(-11);
    l->SetDefaultRowHeight(kHauteurLigneInfos);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
    l->ShowVyxHint = true;
    l->SetVyxOptions(AvecSuppression);
    l->SetFixedRows(0);
    l->SetFixedCols(0);
    // This routine and the next walk the rows for the list: the first sets Courante from a grid
    // coordinate, the second moves it on by one. False means that there is no such row, which
    // stops at the title rows and at the end of Lignes.
    ListeInfos->SurAccederAuPremier = [](TObject*, TListCoord c) {
        TFicheListeInfoDiverses* f = F();
        if (!f) return false;
        const int i = c.Y - f->ListeInfos->Liste->FixedRows();
        if (i < 0 || i >= int(f->Lignes.size())) return false;
        f->Courante = i;
        return true;
    };
    ListeInfos->SurAvancer = [](TObject*, TListCoord) {
        TFicheListeInfoDiverses* f = F();
        if (!f || f->Courante + 1 >= int(f->Lignes.size())) return false;
        ++f->Courante;
        return true;
    };
    // The rows are held in memory and not read through a table's current record, so there is no
    // table position to save or restore.
    ListeInfos->SurSauverPointeurs = [](TObject*) {};
    ListeInfos->SurRestaurerPointeurs = [](TObject*) {};
    // Selected rows are numbered from 1 and 0 means none, while Courante is an index from 0.
    ListeInfos->SurSelection = [this](TObject*) {
        const int premiere = ListeInfos->LigneSelectionnee(1);
        if (premiere > 0) Courante = premiere - 1;
    };
    ListeInfos->SurAccederInfoFantome = [this](TObject*, int, int row) { return TexteInfoFantome(row); };
    // Only the first selected row is deleted by one request, even if several are selected.
    ListeInfos->SurSuppression = [this](TObject*) {
        const int premiere = ListeInfos->LigneSelectionnee(1);
        if (premiere > 0) SupprimerLigne(premiere - 1);
    };

    PanelFermer = Child<TVyxPanel>(PanelFond, "PanelFermer");
    PanelFermer->SetBevelOuter(TBevelCut::bvNone);
    PanelFermer->SetAlign(TAlign::alBottom);
    PanelFermer->SetHeight(26);
    PanelFermer->SetColor(kCouleurFondInfos);
    BtnFermer = Child<TButton>(PanelFermer, "BtnFermer");
    BtnFermer->SetCaption(TraduireCle("EcnListeInfosDiversesFermer"));
    BtnFermer->SetBounds(0, 3, 65, 20);
    BtnFermer->setDefault(true);
    // The button's Tag holds the result a modal window will return. It starts as a cancel, and
    // SupprimerLigne turns it into mrOk, which tells the caller that something was deleted.
    BtnFermer->Tag = mrCancel;
    BtnFermer->OnClick = [this](TObject*) {
        if (Modal()) SetModalResult(TModalResult(BtnFermer->Tag));
        else Close();
    };

    // This hidden editor is not shown; NombreLignesTexte uses it to hold the font for its
    // measurements.
    MemoLibelle = new QPlainTextEdit(this);
    MemoLibelle->setObjectName("MemoLibelle");
    MemoLibelle->hide();

    // The caller's closing routine runs first, while the rows and the open flag are still in
    // place. The form is then hidden rather than freed, since its own code is still running.
    OnClose = [this](TObject*, TCloseAction& action) {
        if (Fermeture) Fermeture();
        action = TCloseAction::caHide;
        if (gFiche == this) InscrireFicheOuverte(this, &gFiche);
        Lignes.clear();
        gOuverte = false;
    };
    SetCaption("");
}

TFicheListeInfoDiverses::~TFicheListeInfoDiverses() {
    // The globals are reset only if they refer to this form, so destroying another instance does
    // not mark the current one as closed.
    if (gFiche == this) {
        gFiche = nullptr;
        gOuverte = false;
    }
}

// Counts the lines the text takes when wrapped by words at this width in the list's font, by
// laying it out without drawing it. The width is held to at least 1, and an empty text still
// counts as one line, so a row keeps a height.
int TFicheListeInfoDiverses::NombreLignesTexte(const std::string& texte, int largeur) {
    MemoLibelle->setFont(ListeInfos->Liste->Font().ToQFont());
    QTextLayout mise(win::ToQString(texte), MemoLibelle->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    mise.setTextOption(option);
    int lignes = 0;
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
        l.setLineWidth(std::max(1, largeur));
        ++lignes;
    }
    mise.endLayout();
    return std::max(1, lignes);
}

// Rebuilds the grid for the current Genre. Lignes must be filled beforehand, as the row count
// comes from it. The former selection and columns are removed first, so the form can be refilled
// with another kind.
void TFicheListeInfoDiverses::DeclarerColonnes(const ObjetInfosDiverses& objet) {
    auto* l = ListeInfos->Liste;
    ListeInfos->SetLeft(0);
    ListeInfos->ViderSelection();
    ListeInfos->SupprimerColonnes();
    // Deletion is offered for sent letters and messages only; the other kinds are read-only and
    // cannot be selected.
    l->SetVyxOptions(Genre == kInfosCourriersEnvoyes || Genre == kInfosMessagesEnvoyes ? AvecSuppression : SansSelection);
    const int fixes = Genre == kInfosDetailAbsence ? 2
                    : Genre == kInfosCourriersEnvoyes || Genre == kInfosMessagesEnvoyes || Genre == kInfosCoursAbsenceProf ||
                              Genre == kInfosTravauxDonnes
                        ? 1
                        : 0;
    // The fixed rows are cleared before the count changes and set again afterwards, so the grid
    // does not hold more fixed rows than rows in between. Three data rows of an absence detail
    // give a count of 5, two of them fixed.
    l->SetFixedRows(0);
    l->SetRowCount(int(Lignes.size()) + fixes);
    l->SetFixedRows(fixes);
    ListeInfos->SetLeft(5);
    using L = LigneInfosDiverses;
    switch (Genre) {
    case kInfosCourriersEnvoyes:
    case kInfosMessagesEnvoyes: {
        ListeInfos->AjouterColonne("1", 50, Titre(TraduireCle("EcnListeInfosDiversesCourrierTitre1")), nullptr,
                                   [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                                       PreparerCellule(l->Canvas(), r, etat);
                                       if (const L* ligne = LigneDeRangee(l, row))
                                           DessinerIconeAction(l->Canvas(), r.Left + 2, r, ligne->ActionEnvoi);
                                   },
                                   nullptr, "");
        ListeInfos->AjouterColonne("2", 100, Titre(TraduireCle("EcnListeInfosDiversesCourrierTitre2")), nullptr,
                                   CelluleTexte(&L::TexteA, 2, DT_LEFT), nullptr, "");
        ListeInfos->AjouterColonne("3", 65, Titre(TraduireCle("EcnListeInfosDiversesCourrierTitre3")), nullptr,
                                   CelluleTexte(&L::Texte, 2, DT_CENTER), nullptr, "");
        // The reply column is left out when ModePublipostage is 3, which also makes the window
        // narrower, its width being computed from the columns.
        if (objet.ModePublipostage != 3)
            ListeInfos->AjouterColonne("4", 175, Titre(TraduireCle("EcnListeInfosDiversesCourrierTitre4")), nullptr,
                                       [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                                           TCanvas& c = l->Canvas();
                                           PreparerCellule(c, r, etat);
                                           const L* ligne = LigneDeRangee(l, row);
                                           // Without a reply the cell stays blank. Otherwise it
                                           // holds three pieces at fixed offsets: the label at 2,
                                           // the icon at 32 and the date from 77.
                                           if (!ligne || ligne->ActionReponse == 0) return;
                                           DessinerTexteCellule(c, r, 2, 0, TraduireCle("EcnListeInfosDiversesCourrierRep") + " ", kFormatInfos);
                                           DessinerIconeAction(c, r.Left + 32, r, ligne->ActionReponse);
                                           TRect droite = r;
                                           droite.Left = r.Left + 77;
                                           DessinerTexteCellule(c, droite, 0, 0,
                                                                TraduireCle("EcnListeInfosDiversesCourrierLe") + " " + ligne->TexteB, kFormatInfos);
                                       },
                                       nullptr, "");
        break;
    }
    case kInfosDetailAbsence: {
        // The duration is kept as a number of places and formatted only for display; zero is shown
        // as a dash.
        ListeInfos->AjouterColonne("1", 50, TitreDetail(1), nullptr, CelluleCalculee([](const L& x) {
                                       if (x.PlacesCours == 0) return std::string("-");
                                       std::string t;
                                       FormaterDureeDePlaces(x.PlacesCours, t);
                                       return t;
                                   }, DT_RIGHT), nullptr, "");
        ListeInfos->AjouterColonne("2", 40, TitreDetail(2), nullptr, CelluleCalculee([](const L& x) { return OuiNon(x.Ouverte); }, DT_CENTER),
                                   nullptr, "");
        ListeInfos->AjouterColonne("3", 40, TitreDetail(3), nullptr, CelluleCalculee([](const L& x) {
                                       return x.DemiJourneesBrutes == 0 ? std::string("-") : std::to_string(x.DemiJourneesBrutes);
                                   }, DT_RIGHT), nullptr, "");
        ListeInfos->AjouterColonne("4", 40, TitreDetail(4), nullptr,
                                   CelluleCalculee([](const L& x) { return DemiJournees(x.DemiJourneesCalculees); }, DT_RIGHT), nullptr, "");
        ListeInfos->AjouterColonne("5", 40, TitreDetail(5), nullptr,
                                   CelluleCalculee([](const L& x) { return DemiJournees(x.DemiJourneesBulletin); }, DT_RIGHT), nullptr, "");
        ListeInfos->AjouterColonne("6", 40, TitreDetail(6), nullptr, CelluleCalculee([](const L& x) { return OuiNon(x.Recevable); }, DT_CENTER),
                                   nullptr, "");
        ListeInfos->AjouterColonne("7", 40, TitreDetail(7), nullptr,
                                   CelluleCalculee([](const L& x) { return OuiNon(x.HorsEtablissement); }, DT_CENTER), nullptr, "");
        ListeInfos->AjouterColonne("8", 40, TitreDetail(8), nullptr, CelluleCalculee([](const L& x) { return OuiNon(x.Sante); }, DT_CENTER),
                                   nullptr, "");
        // 3 to 5 and 6 to 8 share the first title row; 1 and 2, in no group, cover both rows
        for (const char* n : {"3", "4", "5"}) ListeInfos->Liste->FusionnerCellule(n, 1, 0);
        for (const char* n : {"6", "7", "8"}) ListeInfos->Liste->FusionnerCellule(n, 2, 0);
        break;
    }
    case kInfosDemandesEtape1:
    case kInfosDemandesEtape2:
        ListeInfos->AjouterColonne("1", 90, nullptr, nullptr,
                                   [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                                       TCanvas& c = l->Canvas();
                                       PreparerCellule(c, r, etat);
                                       const L* ligne = LigneDeRangee(l, row);
                                       // The key picks one of four labels by its number, so 3
                                       // reads the translation "EcnListeInfosDiversesDemande3".
                                       // Outside 1 to 4 the cell stays blank.
                                       if (!ligne || ligne->Cle < 1 || ligne->Cle > 4) return;
                                       c.Font.SetStyle(fsBold);
                                       const std::string cle = "EcnListeInfosDiversesDemande" + std::to_string(ligne->Cle);
                                       DessinerTexteCellule(c, r, 2, 0, TraduireCle(cle), kFormatInfos);
                                   },
                                   nullptr, "");
        ListeInfos->AjouterColonne("2", 150, nullptr, nullptr, CelluleTexte(&L::Texte, 2, DT_LEFT), nullptr, "");
        ListeInfos->AjouterColonne("3", 80, nullptr, nullptr, CelluleTexte(&L::TexteA, 2, DT_LEFT), nullptr, "");
        break;
    case kInfosAbsencesMatiere:
        ListeInfos->AjouterColonne("1", 400, nullptr, nullptr, CelluleTexte(&L::Texte, 2, DT_LEFT), nullptr, "");
        break;
    case kInfosCoursAbsenceProf:
        ListeInfos->AjouterColonne("1", 50, Titre(TraduireCle("EcnListeInfosDiversesDuree")), nullptr, CelluleTexte(&L::Texte, 2, DT_RIGHT), nullptr, "");
        ListeInfos->AjouterColonne("2", 100, Titre(TraduireCle("EcnListeInfosDiversesClasseGroupe")), nullptr, CelluleTexte(&L::TexteA, 2, DT_LEFT),
                                   nullptr, "");
        ListeInfos->AjouterColonne("3", 120, Titre(TraduireCle("EcnListeInfosDiversesMatiere")), nullptr, CelluleTexte(&L::TexteB, 3, DT_LEFT), nullptr,
                                   "");
        ListeInfos->AjouterColonne("4", 150, Titre(TraduireCle("EcnListeInfosDiversesRemplacant")), nullptr, CelluleTexte(&L::TexteC, 4, DT_LEFT),
                                   nullptr, "");
        ListeInfos->AjouterColonne("5", 120, Titre(TraduireCle("EcnListeInfosDiversesMatRemplacement")), nullptr,
                                   CelluleTexte(&L::TexteD, 5, DT_LEFT), nullptr, "");
        break;
    case kInfosTravauxDonnes:
        // Remplir looks this column up by name to measure its texts, so both places must use the
        // same name.
        ListeInfos->AjouterColonne("descriptionTAF", 330, Titre(TraduireCle("EcnListeInfosDiversesTravailPersonnel")), nullptr,
                                   [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                                       TCanvas& c = l->Canvas();
                                       const L* ligne = LigneDeRangee(l, row);
                                       // A heading keeps its own background even where another row
                                       // would show the selection's colours, as it bypasses
                                       // PreparerCellule.
                                       if (ligne && EstEntete(*ligne)) {
                                           c.Brush.Color = kCouleurEnteteTravaux;
                                           c.Font.SetColor(clBlack);
                                           c.Font.SetStyle(fsBold);
                                           c.FillRect(r);
                                       } else PreparerCellule(c, r, etat);
                                       if (!ligne) return;
                                       // The text wraps inside a margin of 2 on both sides.
                                       // Remplir takes the same 4 pixels off the column's width
                                       // when it counts lines; the two must agree or the last line
                                       // would be cut.
                                       TRect t = r;
                                       t.Left += 2;
                                       t.Right -= 2;
                                       c.DrawText(ligne->Texte, t, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
                                   },
                                   nullptr, "");
        ListeInfos->AjouterColonne("2", 150, Titre(TraduireCle("EcnListeInfosDiversesDonneLe")), nullptr,
                                   [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                                       TCanvas& c = l->Canvas();
                                       const L* ligne = LigneDeRangee(l, row);
                                       // A heading is only filled here: its TexteA equals the text
                                       // already drawn in the first column, and would be repeated.
                                       if (ligne && EstEntete(*ligne)) {
                                           c.Brush.Color = kCouleurEnteteTravaux;
                                           c.Font.SetColor(clBlack);
                                           c.Font.SetStyle(fsBold);
                                           c.FillRect(r);
                                           return;
                                       }
                                       PreparerCellule(c, r, etat);
                                       if (ligne) DessinerTexteCellule(c, r, 2, 0, ligne->TexteA, kFormatInfos);
                                   },
                                   nullptr, "");
        break;
    default: break;
    }
}

// Loads a kind into the form, and can be called again on an open one. Modale must be set before,
// since it decides where the title goes: in the coloured panel of a modal window, in the window
// caption otherwise.
void TFicheListeInfoDiverses::Remplir(int genre, const ObjetInfosDiverses& objet, const std::string& titre) {
    Genre = genre;
    PanelTitre->SetVisible(!titre.empty() && Modale);
    if (PanelTitre->Visible()) LabelTitre->SetCaption(titre);
    if (!Modale) SetCaption(titre);
    Lignes = ConstruireLignesInfosDiverses(genre, objet);
    Courante = 0;
    // The work texts wrap, so the columns are declared first to know the width. At 330 pixels the
    // text gets 326, and a text needing three lines makes a row three times the default height.
    // Headings keep the line count they were built with.
    if (genre == kInfosTravauxDonnes) {
        // the wrapped height of each work text at the description column's width
        DeclarerColonnes(objet);
        const int largeur = std::max(1, ListeInfos->LireLargeurColonneNommee("descriptionTAF") - 4);
        for (LigneInfosDiverses& l : Lignes)
            if (!EstEntete(l)) l.NombreLignes = NombreLignesTexte(l.Texte, largeur);
        ListeInfos->Liste->SetRowCount(int(Lignes.size()) + ListeInfos->Liste->FixedRows());
    } else DeclarerColonnes(objet);
    if (genre == kInfosAbsencesMatiere) PanelListe->SetCaption(TraduireCle("EcnListeInfosDiversesAucuneAbsence"));
    else if (genre == kInfosCoursAbsenceProf) PanelListe->SetCaption(TraduireCle("EcnListeInfosDiversesAucuneAbsenceProf"));
    // With no rows the list is hidden, which leaves the panel's caption visible as the message.
    // Once there are rows the caption is cleared, so a message from an earlier filling does not
    // remain.
    ListeInfos->SetVisible(!Lignes.empty());
    if (!Lignes.empty()) PanelListe->SetCaption("");
    Dimensionner();
}

// Sizes rows, list, panels and window from the content, and must run again whenever Lignes
// changes. The window keeps its top left corner.
void TFicheListeInfoDiverses::Dimensionner() {
    auto* l = ListeInfos->Liste;
    const int fixes = l->FixedRows(), h = l->DefaultRowHeight(), trait = l->ListLineWidth();
    // The loop is also bounded by the grid's row count, so a height is not written to a row the
    // grid does not have yet.
    for (size_t i = 0; i < Lignes.size() && fixes + int(i) < l->RowCount(); ++i)
        l->EcrireHauteurLigne(fixes + int(i), h * std::max(1, Lignes[i].NombreLignes));
    int somme = 0;
    // At most ten data rows enter the height, fewer if wrapped ones already fill about that much
    // room; the rest is reached by scrolling. Three single-line rows and one title row, with 1
    // pixel lines, give 3 × 20 + 20 = 80, so a list 83 pixels high.
    for (size_t i = 0; i < Lignes.size() && i < 10 && somme < (fixes + 10) * (h + 1); ++i)
        somme += h * std::max(1, Lignes[i].NombreLignes) + trait;
    somme += (h + trait) * fixes;
    const int hauteurListe = somme + 3;
    const int largeurListe = ListeInfos->CalculerLargeurTotale() + 4;
    ListeInfos->SetBounds(5, 0, largeurListe, hauteurListe);
    // With neither data nor title rows, 8 more pixels leave room for the message shown in place of
    // the list.
    PanelListe->SetHeight(hauteurListe + 4 + (somme == 0 ? 8 : 0));
    const int bord = 1;
    int client = 2 * bord + 8 + 2 * PanelFond->BorderWidth();
    // Only visible panels add to the height, so the title and the button strip must be shown or
    // hidden before this point. The fixed part is 2 + 8 + 2 × 5 = 20 pixels with the border width
    // of 5.
    for (TVyxPanel* p : {PanelListe, PanelTitre, PanelFermer})
        if (p->Visible()) client += p->Height();
    const int largeur = std::max(ListeInfos->CalculerLargeurTotale() + 15 + 2 * PanelFond->BorderWidth(), 120);
    SetBounds(Left(), Top(), largeur, client);
    // the title above the list, whatever order they were made in
    PanelTitre->SetTop(0);
    PanelListe->SetTop(PanelTitre->Visible() ? PanelTitre->Height() : 0);
    PanelFond->Realign();
    // The button is placed after the realignment, when its panel has its final width, 4 pixels
    // from the right edge.
    BtnFermer->SetLeft(PanelFermer->Width() - BtnFermer->Width() - 4);
    l->Invalidate();
}

// The hint describes the deletion of the row under the mouse, for the two kinds that allow it. It
// names the sending action and its date if there is one, otherwise the reply's. The position in
// the actions table is saved because reading a label may move it.
std::string TFicheListeInfoDiverses::TexteInfoFantome(int row) {
    if (Genre != kInfosCourriersEnvoyes && Genre != kInfosMessagesEnvoyes) return {};
    const LigneInfosDiverses* l = LigneDeRangee(ListeInfos->Liste, row);
    if (!l) return {};
    TPositionSauvee garde(UniteActionsDeSuivi().Table());
    std::string t = TraduireCle("EcnListeInfosDiversesCourrierSuppression") + " ";
    if (l->ActionEnvoi != 0)
        t += TraduireCle("EcnListeInfosDiversesCourrierEnvoi") + " " + LibelleAction(l->ActionEnvoi) + " " +
             TraduireCle("EcnListeInfosDiversesCourrierDu") + " " + l->Texte;
    else
        t += TraduireCle("EcnListeInfosDiversesCourrierReception") + " " + LibelleAction(l->ActionReponse) + " " +
             TraduireCle("EcnListeInfosDiversesCourrierDu") + " " + l->TexteB;
    return t;
}

// Takes an index into Lignes, from 0. The follow-up is checked before the question is asked, so
// that the user is not asked about a record that is already gone.
void TFicheListeInfoDiverses::SupprimerLigne(int ligne) {
    if (Genre != kInfosCourriersEnvoyes && Genre != kInfosMessagesEnvoyes) return;
    if (ligne < 0 || ligne >= int(Lignes.size()) || !UniteSuivis().Table()) return;
    TPositionSauvee garde(UniteSuivis().Table());
    if (!StockageAllerAuRecord(UniteSuivis().Table(), Lignes[size_t(ligne)].Suivi)) return;
    if (AfficherMessage(true, TraduireCle("EcnListeInfosDiversesCourrierSupprimerSuivi"), "", gmConfirmation, mbOui | mbNon, this) != mrYes)
        return;
    // the follow-up may have gone meanwhile: the row goes only with it
    if (!SupprimerSuiviNumero(Lignes[size_t(ligne)].Suivi)) return;
    Lignes.erase(Lignes.begin() + ligne);
    // The grid's count is lowered right after the row goes, because the drawing routines and
    // Dimensionner match grid rows to Lignes by index.
    ListeInfos->Liste->SetRowCount(int(Lignes.size()) + ListeInfos->Liste->FixedRows());
    // While rows remain, the window stays open and its button will return mrOk. When the last one
    // goes, a modal window closes at once with that same result.
    if (!Lignes.empty()) BtnFermer->Tag = mrOk;
    else if (Modal()) SetModalResult(mrOk);
    Dimensionner();
    ListeInfos->ViderSelection();
}

// ---------------------------------------------------------------- the unit

TFicheListeInfoDiverses* FicheListeInfoDiverses() { return gFiche; }
bool ListeInfoDiversesOuverte() { return gOuverte; }

// Does nothing while no form exists, like RemplirListeInfoDiverses below.
void DimensionnerListeInfoDiverses() {
    if (gFiche) gFiche->Dimensionner();
}

void RemplirListeInfoDiverses(int genre, const ObjetInfosDiverses& objet, const std::string& titre) {
    if (gFiche) gFiche->Remplir(genre, objet, titre);
}

// Returns 2 at once if a list is already open, 1 for a modeless window or a modal one with nothing
// to show, and otherwise the modal result. Position and width are applied after the filling,
// because the filling sizes the window.
int AfficherListeInfoDiverses(int genre, const ObjetInfosDiverses& objet, int gauche, int largeur,
                              FermetureInfosDiverses fermeture, bool modal, const std::string& titre, int haut) {
    if (gOuverte) return 2;
    // A form closed earlier may still be there, hidden. It is taken off the register of open forms
    // before being deleted, so that the register does not keep a pointer to it.
    if (gFiche) {
        DesinscrireFicheOuverte(gFiche);
        delete gFiche;
        gFiche = nullptr;
    }
    gOuverte = true;
    gFiche = new TFicheListeInfoDiverses(nullptr);
    TFicheListeInfoDiverses* f = gFiche;
    // These fields are set before Remplir, which reads Modale to place the title.
    f->Fermeture = std::move(fermeture);
    f->Modale = modal;
    f->Genre = genre;
    // These two kinds get an ordinary dialog frame and no button strip. The strip is hidden before
    // the filling, so its 26 pixels are not counted in the height.
    if (genre == kInfosAbsencesMatiere || genre == kInfosCoursAbsenceProf) {
        f->SetStayOnTop(true);
        f->SetBorderStyle(TFormBorderStyle::bsDialog);
        f->PanelFermer->Hide();
    }
    f->Remplir(genre, objet, titre);
    // Zero for both coordinates asks for the centre of the screen. Otherwise the top is raised if
    // the window would pass the bottom of the main form: with a main form from 0 to 800 and a
    // window 187 high, 700 becomes 613.
    if (gauche != 0 || haut != 0) {
        f->Position = TPosition::poDesigned;
        int y = haut;
        if (TForm* principale = Application().MainForm)
            y = std::min(haut, principale->Top() + principale->Height() - f->Height());
        f->SetBounds(gauche, y, f->Width(), f->Height());
    } else f->Position = TPosition::poScreenCenter;
    // A width given by the caller replaces the computed one, and the button is moved to the new
    // right edge. A later Dimensionner goes back to the computed width.
    if (largeur > 0) {
        f->SetBounds(f->Left(), f->Top(), largeur, f->Height());
        f->PanelFond->Realign();
        f->BtnFermer->SetLeft(f->PanelFermer->Width() - f->BtnFermer->Width() - 4);
    }
    if (!modal) {
        f->Show();
        return 1;
    }
    // A modal window without rows is not shown at all. The open flag is cleared here because
    // OnClose, which normally does it, will not run.
    if (f->Lignes.empty()) {
        gOuverte = false;
        InscrireFicheOuverte(f, &gFiche);
        return 1;
    }
    f->SetModalResult(mrNone);
    const int resultat = f->ShowModal();
    // Other code can run during the modal loop and replace or delete the form, so the pointer is
    // compared with gFiche before it is used again.
    if (gFiche == f) InscrireFicheOuverte(f, &gFiche);
    gOuverte = false;
    return resultat;
}

// Closes a modeless list and hands back its place, so the caller can reopen one there. If none is
// open, or the list is modal, position is left untouched. The place is read before the form is
// hidden.
void FermerListeInfoDiverses(QPoint& position) {
    if (!gOuverte || !gFiche || gFiche->Modale) return;
    position = QPoint(gFiche->Left(), gFiche->Top());
    TFicheListeInfoDiverses* f = gFiche;
    f->Hide();
    InscrireFicheOuverte(f, &gFiche);
    f->Lignes.clear();
    gOuverte = false;
}

void InitialiserListeInfosDiverses() {}

// Frees the form whether it is open or only hidden, then resets both globals, so that a second
// call finds nothing to do.
void FinaliserListeInfosDiverses() {
    if (gFiche) {
        DesinscrireFicheOuverte(gFiche);
        delete gFiche;
    }
    gFiche = nullptr;
    gOuverte = false;
}

} // namespace tvl
