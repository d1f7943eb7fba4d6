/*
 * Moves elements between two sets shown as side-by-side lists, and keeps the buttons, row counts
 * and selections in step with them. Row r of a list stands for index r of its set, both counted
 * from 1. The list and button events wired in the constructor lead to Passer, which splits the
 * elements into accepted and refused through the owner's callbacks, changes both sets, then
 * selects rows again by element value. ActualiserBoutons gives the lists their row counts and
 * works out the button states, so it has to run after a set changes and before new rows are
 * selected. InitialiserSelection registers the arrow pictures that the constructor loads, so it
 * comes before the first panel.
 */
#include "controls/VclSelec.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "controls/Traduction.h"
#include "objectdb/Traduction.h"

namespace tvl {

using namespace vcl;

namespace {

// A black arrow on the buttons' transparent colour.
QImage DessinerFleche(bool haut) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(QColor(0x80, 0x80, 0x00));
    QPainter p(&img);
    // Without antialiasing each pixel is either pure black or the exact background colour. Blended
    // edge pixels would no longer match the transparent colour and would show as a fringe.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPolygon fleche = haut ? QPolygon({QPoint(8, 3), QPoint(14, 10), QPoint(2, 10)})
                                 : QPolygon({QPoint(2, 5), QPoint(14, 5), QPoint(8, 12)});
    p.drawPolygon(fleche);
    return img;
}

TVyxPanel* PanneauInterieur(QWidget* parent, TAlign align, int largeur) {
    auto* p = new TVyxPanel(parent);
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBorderStyle(TBorderStyle::bsNone);
    p->SetWidth(largeur);
    p->SetAlign(align);
    p->Show();
    return p;
}

// Position of an element in a set, sorted or in the user's order; 0 when absent.
int Ligne(const LongSet& ensemble, uint32_t element, bool trie) {
    uint32_t p = 0;
    // The search has to match the way the set is kept: the origin is sorted by value, the
    // destination is not. Since indices start at 1, 0 is free to mean absent.
    const bool present = trie ? LongSetChercher(element, ensemble, p) : LongSetChercherSansTri(element, ensemble, p);
    return present ? int(p) : 0;
}

} // namespace

void InitialiserSelection() {
    // Only the drawing functions are handed over here. The constructor of TVyxSelection asks for
    // the pictures by these same names.
    RegisterResource("FLECHEHAUTSELEC", TResourceType::Bitmap, [] { return DessinerFleche(true); });
    RegisterResource("FLECHEBASSELEC", TResourceType::Bitmap, [] { return DessinerFleche(false); });
}

TVyxSelection::TVyxSelection(QWidget* parent) : TVyxPanel(parent) {
    // Both sets need this before any other use; the destructor holds the matching LongSetLiberer
    // calls.
    LongSetInitialiser(ElementsOrigine);
    LongSetInitialiser(ElementsDestination);
    SetBounds(Left(), Top(), 314, 174);
    PanelOrigine = PanneauInterieur(this, TAlign::alLeft, 113);
    PanelBoutons = PanneauInterieur(this, TAlign::alLeft, 60);
    PanelHautBas = PanneauInterieur(this, TAlign::alRight, 26);
    // alClient takes what the other three panels leave, so the 100 is just a starting value: 314 -
    // 113 - 60 - 26 gives 115.
    PanelDestination = PanneauInterieur(this, TAlign::alClient, 100);
    PanelOrigine->SetName("PanelOrigine");
    PanelDestination->SetName("PanelDestination");
    // Keep the platform's order of alignment: left panels in creation order.
    PanelBoutons->SetLeft(113);

    auto liste = [](TVyxPanel* cote, const char* nom) {
        for (TAlign a : {TAlign::alTop, TAlign::alBottom}) {
            auto* espace = PanneauInterieur(cote, a, cote->Width());
            espace->SetHeight(10);
        }
        auto* l = new TVyxStringList(cote);
        l->SetName(nom);
        l->SetDefaultRowHeight(16);
        l->SetColCount(1);
        l->SetFixedCols(0);
        l->SetRowCount(1);
        // The single fixed row takes row 0, so elements start at row 1 and a row number can be
        // used directly as an index into the set.
        l->SetFixedRows(1);
        l->SetAlign(TAlign::alClient);
        l->Show();
        return l;
    };
    ListeOrigine = liste(PanelOrigine, "ListeOrigine");
    ListeDestination = liste(PanelDestination, "ListeDestination");

    for (bool origine : {true, false}) {
        TVyxStringList* l = origine ? ListeOrigine : ListeDestination;
        // The handlers look up the owner's event at the time of the call, through a reference, so
        // the owner may set or replace it after construction. The owner receives this panel as
        // sender, not the inner list. With no event set, the two cell events answer true.
        l->SurAccederAuPremier = [this, origine](TObject*, TListCoord c) {
            auto& e = origine ? SurAccederAuPremierOrigine : SurAccederAuPremierDestination;
            return e ? e(this, c) : true;
        };
        l->SurAvancer = [this, origine](TObject*, TListCoord c) {
            auto& e = origine ? SurAvancerOrigine : SurAvancerDestination;
            return e ? e(this, c) : true;
        };
        l->SurSauverPointeurs = [this, origine](TObject*) {
            if (auto& e = origine ? SurSauverOrigine : SurSauverDestination) e(this);
        };
        l->SurRestaurerPointeurs = [this, origine](TObject*) {
            if (auto& e = origine ? SurRestaurerOrigine : SurRestaurerDestination) e(this);
        };
        l->SurSuppression = [this, origine](TObject*) {
            if (auto& e = origine ? SurSuppressionOrigine : SurSuppressionDestination) e(this);
        };
        l->SurAccederInfoFantome = [this, origine](TObject*, int col, int row) {
            auto& e = origine ? SurAccederInfoFantomeOrigine : SurAccederInfoFantomeDestination;
            return e ? e(this, col, row) : std::string();
        };
        l->SurSelection = [this, origine](TObject*) { SelectionChangee(origine); };
        l->OnDblClick = [this, origine](TObject*) {
            if (!ValiderPassageSurDblClick) return;
            if (origine) PasserVersDestination();
            else PasserVersOrigine();
        };
    }

    auto bouton = [this](const std::string& texte, int y, const char* nom) {
        auto* b = new TVyxSpeedButton(PanelBoutons);
        b->SetName(nom);
        b->SetCaption(texte);
        b->Font().SetStyle(fsBold);
        b->ParentFont = false;
        // These positions are provisional, as Disposer places the four buttons again.
        b->SetBounds(1, y, 58, 25);
        b->Show();
        return b;
    };
    BtnAjouter = bouton(">>", 0, "BtnAjouter");
    BtnEnlever = bouton("<<", 33, "BtnEnlever");
    BtnTous = bouton(TraduireCle("VCLSelecT"), 63, "BtnTous");
    BtnAucun = bouton(TraduireCle("VCLSelec<"), 93, "BtnAucun");
    BtnAjouter->OnClick = [this](TObject*) { PasserVersDestination(); };
    BtnEnlever->OnClick = [this](TObject*) { PasserVersOrigine(); };
    BtnTous->OnClick = [this](TObject*) { PasserTousVersDestination(); };
    BtnAucun->OnClick = [this](TObject*) { PasserTousVersOrigine(); };
    auto fleche = [this](const char* image, const char* nom) {
        auto* b = new TVyxSpeedButton(PanelHautBas);
        b->SetName(nom);
        b->SetGlyph(LoadResource(image, TResourceType::Bitmap));
        b->Layout = TPlaceBouton::pbCentre;
        b->SetBounds(2, 0, 22, 22);
        b->Show();
        return b;
    };
    BtnHaut = fleche("FLECHEHAUTSELEC", "BtnHaut");
    BtnBas = fleche("FLECHEBASSELEC", "BtnBas");
    BtnHaut->OnClick = [this](TObject*) { MonterElement(); };
    BtnBas->OnClick = [this](TObject*) { DescendreElement(); };
    // This order matters: the panels get their sizes first, then Disposer reads the client area,
    // and the button states come last because they need every button and both lists to exist.
    Realign();
    Disposer();
    ActualiserBoutons();
}

TVyxSelection::~TVyxSelection() {
    LongSetLiberer(ElementsOrigine);
    LongSetLiberer(ElementsDestination);
}

// ---- Properties ----------------------------------------------------------------------------------

bool TVyxSelection::PanelUpDownVisible() const { return PanelHautBas->Visible(); }
void TVyxSelection::SetPanelUpDownVisible(bool v) {
    PanelHautBas->SetVisible(v);
    // Hiding the arrows frees 26 pixels, which the destination panel takes over when the panels
    // are aligned again.
    Realign();
}

namespace {
void Legende(TVyxSpeedButton* b, const std::string& c) {
    if (b->Caption() != c) b->SetCaption(c);
}
} // namespace
void TVyxSelection::SetBtnAjouterCaption(const std::string& c) { Legende(BtnAjouter, c); }
void TVyxSelection::SetBtnEnleverCaption(const std::string& c) { Legende(BtnEnlever, c); }
void TVyxSelection::SetBtnTousCaption(const std::string& c) { Legende(BtnTous, c); }
void TVyxSelection::SetBtnAucunCaption(const std::string& c) { Legende(BtnAucun, c); }

void TVyxSelection::SetFenetreOrigineWidth(int v) {
    // A width that is unchanged or leaves too little room is ignored without notice. With a panel
    // 314 wide and buttons 60 wide, 238 is accepted and 239 is refused.
    if (v == fenetreOrigineWidth_ || v >= Width() - PanelBoutons->Width() - 15) return;
    fenetreOrigineWidth_ = v;
    PanelOrigine->SetWidth(v);
    ListeOrigine->SetWidth(v);
    Realign();
}

void TVyxSelection::SetBtnEnleverAutorise(bool v) {
    // The flag disables both buttons that lead back to the origin. Passer also tests it for
    // selected elements, so a double click in the destination obeys it too.
    btnEnleverAutorise_ = v;
    ActualiserBoutons();
}

// ---- Layout --------------------------------------------------------------------------------------

void TVyxSelection::ApresRedimensionnement() {
    TVyxPanel::ApresRedimensionnement();
    Disposer();
}

void TVyxSelection::Disposer() {
    // BtnBas is the last control the constructor creates, so testing it alone proves that the
    // others used below exist.
    if (!BtnBas) return;  // still building
    // Runs once, and only while the width is still the default 113, so that a width set by the
    // owner is kept. The 86 is the button panel (60) plus the arrow panel (26): a client width of
    // 314 gives each list 114. Later resizes leave the origin's width alone and the destination
    // absorbs the difference.
    if (premiereDisposition_ && fenetreOrigineWidth_ == 113) {
        premiereDisposition_ = false;
        fenetreOrigineWidth_ = (ClientWidth() - 86) / 2;
        PanelOrigine->SetWidth(fenetreOrigineWidth_);
        Realign();
    }
    if (AvecRetaillage) {
        for (TVyxStringList* l : {ListeOrigine, ListeDestination}) l->SetScrollBars(TScrollStyle::ssVertical);
        PanelOrigine->Realign();
        PanelDestination->Realign();
    }
    // Centres the buttons: four of 25 with gaps of 2 make 106, half of which is 53. A height of
    // 174 gives a = 87 and a first button at 34; the last one ends at 140, leaving 34 below. In a
    // low panel the column starts at 0 instead of above the edge.
    const int a = ClientHeight() / 2;
    const int c = a < 54 ? 0 : a - 53;
    int y = c;
    for (TVyxSpeedButton* b : {BtnAjouter, BtnEnlever, BtnTous, BtnAucun}) {
        b->SetBounds(2, y, 58, 25);
        y += 27;
    }
    // Same centring for the two arrows: 22 + 2 + 22 makes 46, half of which is 23.
    const int h = a < 24 ? 0 : a - 23;
    BtnHaut->SetBounds(2, h, 22, 22);
    BtnBas->SetBounds(2, h + 24, 22, 22);
}

// ---- Elements ------------------------------------------------------------------------------------

void TVyxSelection::AjouterElement(uint32_t element, bool versDestination) {
    // The destination takes the element at its end, the origin at its sorted place. The other side
    // is not consulted, so the caller must not add an element that is already there. OnListeChange
    // is not raised.
    const bool ajoute = versDestination ? LongSetAjouterEnFin(element, ElementsDestination)
                                        : LongSetAjouter(element, ElementsOrigine);
    if (ajoute) ActualiserBoutons();
}

void TVyxSelection::Reinitialiser() {
    for (TVyxStringList* l : {ListeOrigine, ListeDestination}) {
        l->ViderSelection();
        l->DefinirNombreLignes(0, 0, 0);
        l->SupprimerColonnes();
    }
    LongSetVider(ElementsOrigine);
    LongSetVider(ElementsDestination);
}

void TVyxSelection::Trier(const TypeTableauIndices& source, TVyxStringList* liste, bool tous, bool autorise,
                          LongSet& acceptes, LongSet& refuses) {
    // When the move is not authorised, everything goes to refuses and the owner is not asked.
    // Elements are kept by value because row numbers shift as soon as the first one is removed.
    auto ranger = [&](uint32_t e) { LongSetAjouterEnFin(e, autorise && Accepte(e) ? acceptes : refuses); };
    if (tous) {
        for (uint32_t i = 1; i <= source.Nombre; ++i) ranger(source[i]);
        return;
    }
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) {
        const int r = liste->LigneSelectionnee(i);
        // Rows outside the set, such as the fixed row 0, are skipped. The order of the selected
        // rows becomes the order of acceptes, and so the order in which elements are appended to
        // the destination.
        if (r >= 1 && uint32_t(r) <= source.Nombre) ranger(source[uint32_t(r)]);
    }
}

void TVyxSelection::Passer(bool versDestination, bool tous) {
    TypeTableauIndices& source = versDestination ? ElementsOrigine : ElementsDestination;
    TypeTableauIndices& cible = versDestination ? ElementsDestination : ElementsOrigine;
    TVyxStringList* listeSource = versDestination ? ListeOrigine : ListeDestination;
    TVyxStringList* listeCible = versDestination ? ListeDestination : ListeOrigine;
    // Moving every element back does not look at BtnEnleverAutorise: its button is disabled instead.
    const bool autorise = versDestination || tous || btnEnleverAutorise_;
    LongSet acceptes{}, refuses{};
    LongSetInitialiser(acceptes);
    LongSetInitialiser(refuses);
    Trier(source, listeSource, tous, autorise, acceptes, refuses);
    // Counted before the move, while the source is still complete. With 5 rows selected and 2
    // elements refused, SurRequeteTransfert receives 5 and 3; if it returns false, both sets and
    // both selections stay as they are.
    const uint32_t demandes = tous ? source.Nombre : uint32_t(listeSource->NombreLignesSelectionnees());
    if (autorise && (!SurRequeteTransfert || SurRequeteTransfert(this, demandes, acceptes.Nombre))) {
        // The target's selection follows its elements, whose rows move when the origin's sorted set grows.
        LongSet selectionnes{};
        LongSetInitialiser(selectionnes);
        // Only a move of everything keeps what was selected in the target; otherwise just the
        // moved elements end up selected. Saving values is what makes this work: with 30 selected
        // at row 2 of {10, 30}, the return of 20 shifts it to row 3.
        if (tous)
            for (int i = 1; i <= listeCible->NombreLignesSelectionnees(); ++i) {
                const int r = listeCible->LigneSelectionnee(i);
                if (r >= 1 && uint32_t(r) <= cible.Nombre) LongSetAjouterEnFin(cible[uint32_t(r)], selectionnes);
            }
        listeCible->ViderSelection();
        for (uint32_t i = 1; i <= acceptes.Nombre; ++i) {
            const uint32_t e = acceptes[i];
            // Removal and insertion follow the ordering of each side: sorted calls for the origin,
            // unsorted ones for the destination. Swapping them would break the sorted order that
            // the searches in the origin depend on.
            if (versDestination) {
                LongSetSupprimer(e, source);
                LongSetAjouterEnFin(e, cible);
            } else {
                LongSetSupprimerSansTri(e, source);
                LongSetAjouter(e, cible);
            }
            LongSetAjouterEnFin(e, selectionnes);
        }
        ActualiserBoutons();  // the row counts first
        for (uint32_t i = 1; i <= selectionnes.Nombre; ++i)
            listeCible->SelectionnerLigne(Ligne(cible, selectionnes[i], !versDestination));
        LongSetLiberer(selectionnes);
        // The owner is told once both sets are up to date. The set it receives is freed at the end
        // of this method, so a handler must copy what it wants to keep.
        if (auto& e = versDestination ? SurPassageVersDestination : SurPassageVersOrigine) e(this, acceptes);
        // Refused elements stay selected in the source, at their new rows. If 10, 20 and 30 were
        // selected and only 20 was refused, 20 is now selected at row 1.
        listeSource->ViderSelection();
        for (uint32_t i = 1; i <= refuses.Nombre; ++i)
            listeSource->SelectionnerLigne(Ligne(source, refuses[i], versDestination));
    }
    LongSetLiberer(acceptes);
    LongSetLiberer(refuses);
    // Needed a second time, because the selections have changed since the refresh above and the
    // buttons depend on them.
    ActualiserBoutons();
    ListeOrigine->Invalidate();
    ListeDestination->Invalidate();
    if (OnListeChange) OnListeChange(this);
}

void TVyxSelection::PasserVersDestination() { Passer(true, false); }
void TVyxSelection::PasserVersOrigine() { Passer(false, false); }
void TVyxSelection::PasserTousVersDestination() {
    // With an empty origin nothing happens at all: neither SurRequeteTransfert nor OnListeChange
    // is called.
    if (ElementsOrigine.Nombre == 0) return;
    Passer(true, true);
}
void TVyxSelection::PasserTousVersOrigine() { Passer(false, true); }

void TVyxSelection::Echanger(int ligne, int autre) {
    // Indices are not checked here: both callers make sure that the two rows lie between 1 and
    // Nombre. The selection then follows the moved element, so repeated clicks carry it further.
    std::swap(ElementsDestination[uint32_t(ligne)], ElementsDestination[uint32_t(autre)]);
    ListeDestination->ViderSelection();
    ListeDestination->SelectionnerLigne(autre);
}

void TVyxSelection::MonterElement() {
    if (ListeDestination->NombreLignesSelectionnees() != 1) return;
    const int r = ListeDestination->LigneSelectionnee(1);
    if (r <= 1 || uint32_t(r) > ElementsDestination.Nombre) return;
    Echanger(r, r - 1);
    // The element now on the upper row is passed first, here the one that moved. From row 3, the
    // moved element is at row 2 and the one it displaced at row 3.
    if (OnClicUp) OnClicUp(this, ElementsDestination[uint32_t(r - 1)], ElementsDestination[uint32_t(r)]);
    ActualiserBoutons();
    ListeDestination->Invalidate();
    if (OnListeChange) OnListeChange(this);
}

void TVyxSelection::DescendreElement() {
    if (ListeDestination->NombreLignesSelectionnees() != 1) return;
    const int r = ListeDestination->LigneSelectionnee(1);
    if (r < 1 || uint32_t(r) >= ElementsDestination.Nombre) return;
    Echanger(r, r + 1);
    // The upper row comes first again, so this time the moved element is the second argument.
    if (OnClicDown) OnClicDown(this, ElementsDestination[uint32_t(r)], ElementsDestination[uint32_t(r + 1)]);
    ActualiserBoutons();
    ListeDestination->Invalidate();
    if (OnListeChange) OnListeChange(this);
}

void TVyxSelection::ActualiserBoutons() {
    auto unAccepte = [this](const LongSet& ensemble, TVyxStringList* liste, bool lignesSelectionnees) {
        // Looks through the whole set and stops at the first accepted element. SurRequetePassage
        // can therefore be called many times on each refresh, and its handler should be quick and
        // free of side effects.
        if (!lignesSelectionnees) {
            for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
                if (Accepte(ensemble[i])) return true;
            return false;
        }
        for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) {
            const int r = liste->LigneSelectionnee(i);
            if (r >= 1 && uint32_t(r) <= ensemble.Nombre && Accepte(ensemble[uint32_t(r)])) return true;
        }
        return false;
    };
    const bool requete = bool(SurRequetePassage);
    const LongSet &o = ElementsOrigine, &d = ElementsDestination;
    // With a SurRequetePassage handler, a selection is not enough: at least one selected element
    // must be accepted. Without one, or with an empty set, the number of selected rows decides.
    BtnAjouter->SetEnabled(requete && o.Nombre ? unAccepte(o, ListeOrigine, true)
                                               : ListeOrigine->NombreLignesSelectionnees() > 0);
    BtnEnlever->SetEnabled(btnEnleverAutorise_ && (requete && d.Nombre ? unAccepte(d, ListeDestination, true)
                                                                       : ListeDestination->NombreLignesSelectionnees() > 0));
    BtnTous->SetEnabled(requete ? unAccepte(o, ListeOrigine, false) : o.Nombre > 0);
    BtnAucun->SetEnabled(btnEnleverAutorise_ && (requete ? unAccepte(d, ListeDestination, false) : d.Nombre > 0));
    ListeOrigine->DefinirNombreLignes(int(o.Nombre), 2, 0);
    ListeDestination->DefinirNombreLignes(int(d.Nombre), 2, 0);
    const bool une = ListeDestination->NombreLignesSelectionnees() == 1;
    const int r = une ? ListeDestination->LigneSelectionnee(1) : 0;
    // The arrows need exactly one selected row that is not already at the end in question. With 4
    // elements and row 4 selected, only up remains possible. The owner's callbacks can forbid a
    // move that the position allows, but not permit one that it rules out.
    bool haut = une && r != 1;
    if (haut && SurAutoriserBoutonHaut) haut = SurAutoriserBoutonHaut(this);
    bool bas = une && uint32_t(r) != d.Nombre;
    if (bas && SurAutoriserBoutonBas) bas = SurAutoriserBoutonBas(this);
    BtnHaut->SetEnabled(haut);
    BtnBas->SetEnabled(bas);
}

void TVyxSelection::SelectionChangee(bool origine) {
    // Clearing the other list may raise its own selection event, which would come back here and
    // clear the list just clicked. The flag stays set during the owner's event too, so selection
    // changes made by that handler do not re-enter.
    if (enSelection_) return;
    enSelection_ = true;
    TVyxStringList* autre = origine ? ListeDestination : ListeOrigine;
    // Selecting on one side clears the other, so the buttons for the two directions do not both
    // act on selected rows.
    autre->ViderSelection();
    autre->Invalidate();
    ActualiserBoutons();
    if (auto& e = origine ? SurSelectionOrigine : SurSelectionDestination) e(this);
    enSelection_ = false;
}

} // namespace tvl
