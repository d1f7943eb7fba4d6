/*
 * Lays out titled sections of text inside another control. The Ajouter routines fill a map ordered
 * by section, then line; Construire turns it into stacked panels, and MettreEnPage wraps the texts
 * and sets the heights from the present width, again when that width changes after the building.
 * Items have to be in the map before Construire, which walks it once. Clicks come back through
 * CliquerTitre and CliquerLigne, which update the map before calling the owner's routine. Both use
 * occupe_: while it is up, a tick on a heading is undone.
 */
#include "controls/VclZoneTexte.h"

#include "controls/Traduction.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

// Alignement has no place in the font, so the labels take it separately. A name over 31 bytes is
// cut; a shorter one passes whole.
TFont PoliceZoneTexte::VersPolice() const {
    TFont f;
    f.SetName(Nom.substr(0, 31));
    f.SetSize(Taille);
    f.SetColor(Couleur);
    f.SetStyle(Style);
    return f;
}

namespace {
PoliceZoneTexte Police(int taille, TColor couleur, TFontStyles style, TAlignment a) {
    return PoliceZoneTexte{"Arial", taille, couleur, style, a};
}

TVyxPanel* PanneauVclZoneTexte(QWidget* parent, TColor couleur, int bord) {
    auto* p = new TVyxPanel(parent);
    p->SetColor(couleur);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBorderWidth(bord);
    return p;
}
} // namespace

// Without a host the form gets no parent and stays unshown here; Construire shows it later.
TAffichageTexte::TAffichageTexte(QWidget* owner, const std::string& titre, QWidget* hote) : TForm(owner) {
    SetName("AffichageTexte");
    setWindowFlags(Qt::Widget);
    SetBounds(0, 0, 870, 641);
    if (hote) SetParent(hote);
    SetAlign(TAlign::alClient);
    // Set before LabelTitre takes PoliceTitre below. The Ajouter routines copy PoliceTitres or
    // PoliceLignes when given no font, so changing these fields affects just the items added
    // afterwards.
    PoliceTitres = Police(9, clBlack, fsBold, TAlignment::taLeftJustify);
    PoliceLignes = Police(9, clBlack, 0, TAlignment::taLeftJustify);
    PoliceTitre = Police(10, clBlack, fsBold, TAlignment::taLeftJustify);
    PoliceZoneVide = Police(10, clRed, fsBold, TAlignment::taCenter);

    PanelPrincipal = vcl::Child<TVyxPanel>(this, "PanelPrincipal");
    PanelPrincipal->SetBevelOuter(TBevelCut::bvNone);
    PanelPrincipal->SetAlign(TAlign::alClient);
    PanelTitre = PanneauVclZoneTexte(PanelPrincipal, clWhite, 3);
    PanelTitre->SetName("PanelTitre");
    PanelTitre->SetAlign(TAlign::alTop);
    LabelTitre = vcl::Child<TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->ShowAccelChar = false;
    LabelTitre->SetFont(PoliceTitre.VersPolice());
    LabelTitre->SetCaption(titre);
    LabelTitre->SetLeft(3);
    LabelTitre->SetTop(3);
    // Leaves 3 pixels above and below the label: a 15-pixel label gives a 21-pixel strip.
    PanelTitre->SetHeight(LabelTitre->Height() + 6);
    PanelTitre->SetVisible(!titre.empty());
    BarreDeScroll = vcl::Child<TScrollBox>(PanelPrincipal, "BarreDeScroll");
    BarreDeScroll->SetAlign(TAlign::alClient);
    ZonePrincipale = PanneauVclZoneTexte(nullptr, clWhite, 5);
    ZonePrincipale->SetName("ZonePrincipale");
    BarreDeScroll->SetContenu(ZonePrincipale);
    // The zone takes the scroll box's width only once the host is laid out, often after the building.
    ZonePrincipale->OnResize = [this](TObject*) {
        // An empty pile_ means nothing is built yet. The width test stops a loop: MettreEnPage
        // ends by changing the zone's height, which resizes it again, but at the width already
        // recorded.
        if (!pile_.empty() && ZonePrincipale->Width() != largeurMiseEnPage_) MettreEnPage();
    };
    if (hote) Show();
}

TAffichageTexte::~TAffichageTexte() {
    // The zone belongs to the scroll box's viewport: detached first, then freed with its content.
    delete BarreDeScroll->takeWidget();
}

void TAffichageTexte::AjouterTitre(uint32_t section, const PoliceZoneTexte* police, const std::string& texte) {
    Element e;
    e.section = section;
    e.texte = texte;
    e.police = police ? *police : PoliceTitres;
    elements_[{section, 0}] = e;
}

// Besides the heading's text, this keeps the tick and whether the box can be used. One routine
// serves all the check headings: the last one given replaces the others, and it tells them apart
// by the section it receives.
void TAffichageTexte::AjouterTitreACocher(intptr_t proprietaire, uint32_t section, bool etat, TRappelZoneTexte rappel,
                                          const std::string& texte, bool actif, const PoliceZoneTexte* police) {
    Element e;
    e.proprietaire = proprietaire;
    e.section = section;
    e.cliquable = true;
    e.texte = texte;
    e.etat = etat;
    e.actif = actif;
    e.police = police ? *police : PoliceTitres;
    elements_[{section, 0}] = e;
    rappelTitre_ = std::move(rappel);
}

// The line number has to be 1 or more: 0 would overwrite the heading, and Construire would treat
// the text as one.
void TAffichageTexte::AjouterLigne(uint32_t section, uint32_t ligne, const PoliceZoneTexte* police, const std::string& texte) {
    Element e;
    e.section = section;
    e.ligne = ligne;
    e.texte = texte;
    e.police = police ? *police : PoliceLignes;
    elements_[{section, ligne}] = e;
}

void TAffichageTexte::AjouterLigneModifiable(intptr_t proprietaire, uint32_t section, const PoliceZoneTexte* police,
                                             int32_t hauteur, bool modifiable, TRappelZoneTexte rappel,
                                             const std::string& texte) {
    Element e;
    e.proprietaire = proprietaire;
    e.section = section;
    e.ligne = 1;
    e.cliquable = true;
    e.texte = texte;
    e.actif = modifiable;
    e.police = police ? *police : PoliceLignes;
    e.hauteur = hauteur;
    elements_[{section, 1}] = e;
    rappelLigne_ = std::move(rappel);
}

// Works before and after the building: the stored state feeds a later Construire, the box shows
// the change at once. The owner's routine is not called from here, and an unknown section changes
// nothing.
void TAffichageTexte::DefinirEtatTitre(uint32_t section, bool etat) {
    auto it = elements_.find({section, 0});
    if (it != elements_.end()) it->second.etat = etat;
    if (auto c = CasesTitre.find(section); c != CasesTitre.end()) c->second->SetChecked(etat);
}

// An unknown item and an item without text both give an empty string.
std::string TAffichageTexte::TexteElement(uint32_t section, uint32_t ligne) const {
    auto it = elements_.find({section, ligne});
    return it == elements_.end() ? std::string() : it->second.texte;
}

void TAffichageTexte::Construire(bool abaisse, const std::string& texteZoneVide) {
    Hide();
    if (abaisse) PanelPrincipal->SetBevelOuter(TBevelCut::bvLowered);
    ZonePrincipale->SetFont(PoliceZoneVide.VersPolice());
    ZonePrincipale->SansRaccourci = true;
    ZonePrincipale->SetCaption(texteZoneVide);
    int sections = 0;
    // Headings alone are counted: if there is none, the empty-zone message is shown and lines
    // already declared are not built.
    for (const auto& [cle, e] : elements_)
        if (e.ligne == 0) ++sections;
    if (sections == 0) {
        ZonePrincipale->SetHeight(BarreDeScroll->viewport()->height());
        Show();
        return;
    }
    ZonePrincipale->SetCaption("");
    std::vector<TVyxPanel*> pile;
    TVyxPanel* zone = nullptr;
    uint32_t sectionCourante = 0;
    bool premiere = true;
    // Puts a 5-pixel gap before each block but the first. It is called ahead of the heading and
    // not between heading and zone, so these two stay joined.
    auto espacer = [&] {
        if (!premiere) {
            auto* espace = PanneauVclZoneTexte(ZonePrincipale, clWhite, 0);
            espace->SetHeight(5);
            pile.push_back(espace);
        }
        premiere = false;
    };
    auto nouvelleZone = [&](uint32_t section) {
        zone = PanneauVclZoneTexte(ZonePrincipale, clWhite, 3);
        zone->SetBevelOuter(TBevelCut::bvRaised);
        zone->SetBevelWidth(1);
        zone->SansRaccourci = true;
        zone->SetCaption(TraduireCle("VCLZoneTexteZ") + " " + std::to_string(section));
        zone->SetWidth(ZonePrincipale->Width());
        // The 8 pixels are the margins alone, 4 above and 4 below; the lines add their heights to
        // it.
        zone->SetHeight(8);
        PanneauxZone[section] = zone;
        sectionCourante = section;
    };
    for (auto& [cle, e] : elements_) {
        if (e.ligne == 0) {
            // A heading with empty text gets no panel of its own, yet its zone is still opened.
            if (!e.texte.empty()) {
                auto* tete = PanneauVclZoneTexte(ZonePrincipale, clBtnFace, 3);
                if (e.cliquable) {
                    auto* c = new TCheckBox(tete);
                    c->SetCaption(e.texte);
                    c->SetChecked(e.etat);
                    c->SetEnabled(e.actif);
                    c->SetFont(e.police.VersPolice());
                    c->SetBounds(3, 3, ZonePrincipale->Width() - 6, c->sizeHint().height());
                    // The handler keeps its own copy of the number, so it does not hang on the
                    // loop's reference.
                    const uint32_t section = e.section;
                    c->OnMouseUp = [this, section](TObject*, TMouseButton, TShiftState, int, int) { CliquerTitre(section); };
                    tete->SetHeight(c->Height() + 8);
                    CasesTitre[e.section] = c;
                } else {
                    auto* l = new TLabel(tete);
                    l->ShowAccelChar = false;
                    l->SetFont(e.police.VersPolice());
                    l->Alignment = e.police.Alignement;
                    l->SetBounds(3, 3, ZonePrincipale->Width() - 6, 10);
                    l->SetWordWrap(true);
                    l->SetCaption(e.texte);
                    tete->SetHeight(l->Height() + 8);
                    libellesTitre_[e.section] = l;
                }
                PanneauxTitre[e.section] = tete;
                espacer();
                pile.push_back(tete);
            } else {
                espacer();
            }
            nouvelleZone(e.section);
            pile.push_back(zone);
            continue;
        }
        // A section without a heading opens its zone at its first line. Since the map is ordered,
        // a change of number is enough to see it.
        if (!zone || sectionCourante != e.section) {
            espacer();
            nouvelleZone(e.section);
            pile.push_back(zone);
        }
        auto* l = new TLabel(zone);
        l->ShowAccelChar = false;
        l->Transparent = false;
        l->SetColor(clWhite);
        l->SetFont(e.police.VersPolice());
        l->Alignment = e.police.Alignement;
        // The click handler receives just the label; the section kept here leads CliquerLigne back
        // to the stored item.
        l->Tag = static_cast<intptr_t>(e.section);
        l->SetBounds(4, 4, zone->Width() - 8, 10);
        l->SetWordWrap(true);
        l->SetCaption(e.texte);
        const int hauteur = e.cliquable ? e.hauteur : l->Height();
        zone->SetHeight(zone->Height() + hauteur);
        if (e.cliquable) {
            // Besides fixing the height, this marks the label as editable for MettreEnPage, which
            // tells the two kinds apart by AutoSize.
            l->SetAutoSize(false);
            l->SetHeight(hauteur);
            l->SetAlign(TAlign::alClient);
            if (e.actif) l->OnMouseUp = [this, l](TObject*, TMouseButton, TShiftState, int, int) { CliquerLigne(l); };
        } else {
            // Placed at the zone's lower edge before being aligned, so that it comes under the
            // lines added earlier.
            l->SetTop(zone->Height());
            l->SetAlign(TAlign::alTop);
        }
        Lignes.push_back(l);
    }
    // Assigned last: during a first building pile_ is still empty, so resizes met on the way do
    // not start a layout of half-made blocks.
    pile_ = std::move(pile);
    MettreEnPage();
    for (TVyxPanel* p : pile_) p->SetAlign(TAlign::alTop);
    Show();
}

// Widths come first, because wrapping decides the heights; then each zone gets the sum of its
// lines, and the blocks are stacked last.
void TAffichageTexte::MettreEnPage() {
    largeurMiseEnPage_ = ZonePrincipale->Width();
    // The blocks fill the zone's inside; a heading keeps 3 pixels each side, a line 4.
    const int bloc = std::max(0, ZonePrincipale->Width() - 2 * ZonePrincipale->TotalBorder());
    for (auto& [section, c] : CasesTitre) c->SetWidth(std::max(0, bloc - 6));
    for (auto& [section, l] : libellesTitre_) {
        l->SetWidth(std::max(0, bloc - 6));
        l->AdjustBounds();
        PanneauxTitre[section]->SetHeight(l->Height() + 8);
    }
    std::map<TVyxPanel*, int> hauteurs;
    for (TLabel* l : Lignes) {
        auto* zone = static_cast<TVyxPanel*>(l->Parent());
        if (l->AutoSize()) {
            l->SetWidth(std::max(0, bloc - 8));
            l->AdjustBounds();
            hauteurs[zone] += l->Height();
        } else {
            // The height comes from the stored item, since a label aligned to its zone has the
            // size the zone gives it.
            hauteurs[zone] += elements_[{static_cast<uint32_t>(l->Tag), 1}].hauteur;
        }
    }
    // A zone without lines finds 0 in the map and stays at 8; lines of 14 and 28 pixels give 50.
    for (auto& [section, zone] : PanneauxZone) zone->SetHeight(8 + hauteurs[zone]);
    // The tops are those the alignment gives, so that it keeps the blocks in their order.
    const int bord = ZonePrincipale->TotalBorder();
    // With a border of 5, a heading of 24 and a zone of 50 get the tops 5 and 29; the total
    // reaches 79 and the whole zone is 84 high.
    int total = bord;
    for (TVyxPanel* p : pile_) {
        p->SetTop(total);
        total += p->Height();
    }
    ZonePrincipale->SetHeight(total + bord);
}

void TAffichageTexte::CliquerTitre(uint32_t section) {
    auto c = CasesTitre.find(section);
    if (c == CasesTitre.end()) return;
    if (occupe_) {
        // The click has already changed the tick, so it is turned back; neither the stored state
        // nor the owner's routine sees it.
        c->second->SetChecked(!c->second->Checked());
        return;
    }
    elements_[{section, 0}].etat = c->second->Checked();
    if (rappelTitre_) rappelTitre_(section, 0);
}

// Edits a line in place: the label gives way to an entry field in its own rectangle, starting from
// its caption. An abandoned or unchanged entry leaves the item alone and calls nobody.
void TAffichageTexte::CliquerLigne(TLabel* label) {
    const auto section = static_cast<uint32_t>(label->Tag);
    auto it = elements_.find({section, 1});
    if (it == elements_.end()) return;
    QWidget* zone = label->Parent();
    label->Hide();
    std::string texte = label->Caption();
    TypeToucheDeValidation touche = tvAucune;
    const bool valide = SaisirTexteDansRectangle(zone, label->BoundsRect(), 255, false, true, nullptr, touche, texte, true);
    if (valide && texte != label->Caption()) {
        label->SetCaption(texte);
        // Stored before the call, so that TexteElement already gives the owner's routine the new
        // text.
        it->second.texte = texte;
        occupe_ = true;
        // Lowers the flag on leaving the block, even if the owner's routine throws; left up, it
        // would keep undoing ticks on the headings.
        struct Fin {
            bool& o;
            ~Fin() { o = false; }
        } fin{occupe_};
        if (rappelLigne_) rappelLigne_(section, 1);
    }
    label->Show();
}

} // namespace tvl
