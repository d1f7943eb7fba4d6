/*
 * Builds the content of a message box in panels nested inside one container. Both public builders
 * follow the same path: DisposerTexte lays out the title and text and clears the height of the
 * choice panel, a list routine fills that panel, AjusterHauteur fixes the heights, and the choice
 * panel is then placed under the text or at the bottom. That order matters, because each step
 * reads sizes left in the panels by the one before. Choices are numbered from 1 in their Tag,
 * while their descriptions are indexed from 0.
 */
#include "dialogs/FicPanelVYXMessage.h"

#include <QAbstractButton>
#include <algorithm>

namespace tvl {

namespace {

TVyxPanel* PanneauBlanc(QWidget* parent) {
    auto* p = new TVyxPanel(parent);
    p->SetColor(vcl::clWhite);
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

// A negative font height gives the character height in pixels, as in the VCL. A taille of 0 leaves
// the size to the caller, as ListeDeChoix does.
vcl::TLabel* Libelle(QWidget* parent, int taille, bool gras) {
    auto* l = new vcl::TLabel(parent);
    l->Font().SetName("Arial");
    if (taille > 0) l->Font().SetHeight(-taille);
    if (gras) l->Font().SetStyle(vcl::fsBold);
    l->SetWordWrap(true);
    l->SetAutoSize(true);
    return l;
}

// Un choix cliqué prévient l'appelant quand sa description porte un événement ; sinon il ne fait
// que basculer.
void Relier(QAbstractButton* b, const vcl::TNotifyEvent& evenement) {
    if (!evenement) return;
    // The event is captured by value, so the connection does not depend on the caller's
    // description array staying alive. Using b as context ends the connection with the button,
    // which is also passed as the sender.
    QObject::connect(b, &QAbstractButton::clicked, b, [b, evenement] { evenement(b); });
}

} // namespace

TFichePanelVYXMessage::TFichePanelVYXMessage(QWidget* owner) : vcl::TForm(owner) {
    ConteneurPanel = PanneauBlanc(this);
    PanelTexteEtScrollBar = PanneauBlanc(ConteneurPanel);
    ScrollBarPanel = new vcl::TScrollBar(PanelTexteEtScrollBar, Qt::Vertical);
    ScrollBarPanel->setVisible(false);
    ScrollBarPanel->OnChange = [this](vcl::TObject*) { ScrollBarPanelChange(); };
    // The handler takes the position from the bar itself and not from the signal, so running it
    // twice for one movement gives the same result.
    QObject::connect(ScrollBarPanel, &QScrollBar::valueChanged, ScrollBarPanel, [this](int) { ScrollBarPanelChange(); });
    PanelTexte = PanneauBlanc(PanelTexteEtScrollBar);
    Titre = Libelle(PanelTexte, 12, true);
    TexteMessage = Libelle(PanelTexte, 12, false);
    PanelCheckBoxEtRadioBouton = PanneauBlanc(ConteneurPanel);
    CheckBox1 = new vcl::TCheckBox(PanelCheckBoxEtRadioBouton);
    CheckBox1->setVisible(false);
}

// Each label gets its width first and a height of 0, then AdjustBounds finds the height of the
// wrapped text. With a title 15 high and a text 30 high, the text starts at 4 + 15 + 15 = 34 and
// the result is 34 + 30 + 3 = 67. An empty title or text is forced to height 0; when both are
// empty the result is 0.
int TFichePanelVYXMessage::DisposerTexte(const std::string& titre, const std::string& texte, int largeur) {
    PanelTexteEtScrollBar->SetWidth(largeur);
    PanelTexte->SetWidth(largeur);
    ConteneurPanel->SetWidth(largeur);
    // Cleared here so that a call with no choices adds nothing to the content height.
    PanelCheckBoxEtRadioBouton->SetHeight(0);
    const int largeurTexte = largeur - 30;
    Titre->SetBounds(15, 4, largeurTexte, 0);
    Titre->SetCaption(titre);
    if (titre.empty()) Titre->SetHeight(0);
    else Titre->AdjustBounds();
    TexteMessage->SetBounds(15, Titre->Top() + Titre->Height() + 15, largeurTexte, 0);
    TexteMessage->SetCaption(texte);
    if (texte.empty()) TexteMessage->SetHeight(0);
    else TexteMessage->AdjustBounds();
    const int hauteur = titre.empty() && texte.empty() ? 0 : TexteMessage->Top() + TexteMessage->Height() + 3;
    PanelTexte->SetBounds(0, 0, largeur, hauteur);
    PanelTexteEtScrollBar->SetBounds(0, 0, largeur, hauteur);
    ScrollBarPanel->SetBounds(largeur, 0, 15, hauteur);
    return hauteur;
}

// Only the text area gives up height; the choices stay whole. With a content of 400, a maximum of
// 300 and a text area of 250, the excess is 100: the text area drops to 150, the bar runs from 0
// to 100 and the container becomes 300 high. Container and text area widen by the bar's width,
// while PanelTexte keeps its own, so the text does not wrap again.
void TFichePanelVYXMessage::AjusterHauteur(int contenu, int hauteurMax, int hauteurMin) {
    ConteneurPanel->SetHeight(std::max(contenu, hauteurMin));
    if (contenu <= hauteurMax) return;
    const int exces = contenu - hauteurMax;
    ScrollBarPanel->SetParams(0, 0, exces);
    ScrollBarPanel->setVisible(true);
    const int largeur = PanelTexteEtScrollBar->Width() + ScrollBarPanel->Width();
    PanelTexteEtScrollBar->SetBounds(0, 0, largeur, PanelTexteEtScrollBar->Height() - exces);
    ScrollBarPanel->SetBounds(largeur - ScrollBarPanel->Width(), 0, ScrollBarPanel->Width(), PanelTexteEtScrollBar->Height());
    ConteneurPanel->SetBounds(ConteneurPanel->Left(), ConteneurPanel->Top(), ConteneurPanel->Width() + ScrollBarPanel->Width(),
                              hauteurMax);
}

TVyxPanel* TFichePanelVYXMessage::CreerPanelVYXMessageAvecCheckBox(const std::string& titre, const std::string& texte,
                                                                   const DescriptionsCases& descriptions, int nombre,
                                                                   bool radio, bool enBas, int hauteurMax, int hauteurMin,
                                                                   int largeur) {
    const int hauteurTexte = DisposerTexte(titre, texte, largeur);
    const int retrait = enBas ? 0 : 30;
    if (nombre > 0) {
        if (radio) InitialiserListeDeRadioBouton(PanelTexte->Width() - retrait, nombre, PanelCheckBoxEtRadioBouton, descriptions);
        else InitialiserListeDeBoiteACoche(PanelTexte->Width() - retrait, nombre, PanelCheckBoxEtRadioBouton, descriptions);
    }
    // With enBas false, a width of 400 gives a list 370 wide starting at 30, so it still ends at
    // 400.
    const int x = enBas ? 5 : retrait;
    AjusterHauteur(PanelCheckBoxEtRadioBouton->Height() + hauteurTexte + 24, hauteurMax, hauteurMin);
    // Computed after AjusterHauteur, which may have shortened the text area or raised the
    // container to its minimum. With a container of 200 and a list of 40, enBas places the list at
    // 160.
    const int y = enBas ? ConteneurPanel->Height() - PanelCheckBoxEtRadioBouton->Height()
                        : PanelTexteEtScrollBar->Top() + PanelTexteEtScrollBar->Height();
    PanelCheckBoxEtRadioBouton->SetBounds(x, y, PanelCheckBoxEtRadioBouton->Width(), PanelCheckBoxEtRadioBouton->Height());
    return ConteneurPanel;
}

TVyxPanel* TFichePanelVYXMessage::CreerPanelVYXMessageAvecBouton(const std::string& titre, const std::string& texte,
                                                                 const DescriptionsBoutons& descriptions, int nombre,
                                                                 int hauteurMax, int hauteurMin, int largeur) {
    DisposerTexte(titre, texte, largeur);
    if (nombre > 0) InitialiserListeDeBouton(largeur, nombre, PanelCheckBoxEtRadioBouton, descriptions);
    // Le texte n'entre pas dans la hauteur du contenu.
    AjusterHauteur(PanelCheckBoxEtRadioBouton->Height() + 4, hauteurMax, hauteurMin);
    PanelCheckBoxEtRadioBouton->SetBounds(0, PanelTexteEtScrollBar->Top() + PanelTexteEtScrollBar->Height(),
                                          PanelCheckBoxEtRadioBouton->Width(), PanelCheckBoxEtRadioBouton->Height());
    return ConteneurPanel;
}

void TFichePanelVYXMessage::ListeDeChoix(int largeur, int nombre, TVyxPanel* parent, const DescriptionsCases& descriptions,
                                         bool radio) {
    parent->SetWidth(largeur);
    int y = 4;
    // The limit of 10 is the size of the description array; a larger nombre is cut without notice.
    for (int i = 1; i <= std::min(nombre, 10); ++i) {
        const auto& d = descriptions[size_t(i - 1)];
        vcl::TLabel* l = Libelle(parent, 0, false);
        l->Font().SetSize(9);
        l->Font().SetColor(vcl::clBlack);
        l->SetBounds(24, y, largeur - 24 - 4, 0);
        l->SetCaption(d.Texte);
        l->AdjustBounds();
        QAbstractButton* choix;
        if (radio) {
            auto* r = new TRadioBouton(parent);
            r->Tag = i;
            r->SetBounds(4, y, 16, 16);
            // Radio buttons sharing a parent exclude one another, so if several descriptions are
            // checked the last one wins.
            r->setChecked(d.Coche);
            choix = r;
        } else {
            auto* c = new vcl::TCheckBox(parent);
            c->Tag = i;
            c->SetBounds(4, y, 16, 16);
            c->SetChecked(d.Coche);
            CasesACocher[size_t(i)] = c;
            choix = c;
        }
        // Connected after the initial state is set, so that building the list notifies nobody.
        Relier(choix, d.Evenement);
        // The label's height sets the step, so a wrapped text pushes the next row down: labels of
        // 15 and 30 put rows at 4 and 23 and give a panel height of 61.
        y += l->Height() + 4;
    }
    parent->SetHeight(y + 4);
}

void TFichePanelVYXMessage::InitialiserListeDeBoiteACoche(int largeur, int nombre, TVyxPanel* parent,
                                                          const DescriptionsCases& descriptions) {
    ListeDeChoix(largeur, nombre, parent, descriptions, false);
}

void TFichePanelVYXMessage::InitialiserListeDeRadioBouton(int largeur, int nombre, TVyxPanel* parent,
                                                          const DescriptionsCases& descriptions) {
    ListeDeChoix(largeur, nombre, parent, descriptions, true);
}

// Tous les boutons à la même place, le dernier dessus.
void TFichePanelVYXMessage::InitialiserListeDeBouton(int largeur, int nombre, TVyxPanel* parent,
                                                     const DescriptionsBoutons& descriptions) {
    parent->SetWidth(largeur);
    for (int i = 1; i <= std::min(nombre, 4); ++i) {
        const auto& d = descriptions[size_t(i - 1)];
        auto* b = new vcl::TButton(parent);
        b->Tag = i;
        b->SetCaption(d.Texte);
        // The width is 10 pixels per byte of text, so 8 bytes give 80; largeur does not limit it.
        b->SetBounds(4, 4, 10 * int(d.Texte.size()), 25);
        b->raise();
        Relier(b, d.Evenement);
    }
    parent->SetHeight(29);
}

QWidget* TFichePanelVYXMessage::RetournerCheckBox(QWidget* conteneur, int numero) {
    if (!conteneur) return nullptr;
    for (QObject* o : conteneur->children()) {
        // Only direct children are examined, and those that do not carry the VCL control state are
        // skipped.
        auto* c = dynamic_cast<vcl::TControlState*>(o);
        if (c && c->Tag == numero) return static_cast<QWidget*>(o);
    }
    return nullptr;
}

// Position 40 puts the panel at -40, and its parent clips what rises above the edge.
void TFichePanelVYXMessage::ScrollBarPanelChange() { PanelTexte->SetTop(-ScrollBarPanel->Position()); }

} // namespace tvl
