/*
 * Keeps messages in a record table and shows them one modal box at a time, oldest first. By
 * default a call adds a record and then drains the table. The boxes take turns borrowing the
 * panels of one hidden template, and a guard hands the panels back before each box is destroyed.
 * One flag marks the drain as running, so a message raised while a box is open waits for the outer
 * loop. InitialiserDialogue creates the table and the template, so it must run after the Qt
 * application exists and before the first message; FinaliserDialogue releases both.
 */
#include "controls/VclDialogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <memory>

#include "foundation/Trace.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Surveillance.h"
#include "recordstore/Stockage.h"

namespace tvl {

using namespace vcl;

std::string TitreApplication;
TProcAfficherMessage ProcAfficherMessage;
TProcAfficherMessageTemporise ProcAfficherMessageTemporise;

namespace {

// A queued message: a record of the message table, ordered by its sequence number (unique).
struct MessageEnAttente {
    char* texte;  // zero-terminated copy, made when queued and freed when shown
    // The title is a length followed by up to 255 bytes with no terminator, so it must be read
    // back with this length.
    uint8_t longueurTitre;
    char titre[255];
    uint8_t genre;
    uint8_t boutons;
    // Not owned: only the pointer is stored, so the control must stay alive until its message has
    // been shown.
    QWidget* controle;
    // 0 for a box that waits for an answer; any other value starts a timer that closes it.
    uint32_t delai;
    uint32_t numero;
};
// The record is cleared with memset and the table knows only its size, so a member such as
// std::string cannot go in; hence the raw text pointer.
static_assert(std::is_trivially_copyable_v<MessageEnAttente>);

// Null before InitialiserDialogue and after FinaliserDialogue; the queue functions test it and
// then do nothing.
TTableStockage* TableMessages = nullptr;
uint32_t gCompteurVclDialogue = 0;
bool gAffichage = false;
TVyxMessageJPEG* gModele = nullptr;

// VCL colours run blue, green, red from the high byte down, so the alert's 0x0000FF is pure red.
constexpr TColor kCouleurVert = 0x99CC99, kCouleurBleu = 0x9999CC, kCouleurAide = 0xCCCC99, kCouleurAlerte = 0x0000FF;
// The text panel is 438 wide and the labels start at 15, so 408 leaves the same 15 on the right.
constexpr int kLargeurLabels = 408;

std::string RemplacerCrlf(std::string s) {
    const std::string motif = "\\crlf\\";
    for (size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 2)) s.replace(p, motif.size(), "\r\n");
    return s;
}

TFont PoliceArial12(bool gras) {
    TFont f;
    f.SetName("Arial");
    // A negative height is the height of the characters in pixels; a positive one would count the
    // whole line cell.
    f.SetHeight(-12);
    f.SetColor(clBlack);
    f.SetStyle(gras ? fsBold : 0);
    return f;
}

// The answer that Enter gives: the marked button of the combination.
int ReponseParDefaut(uint8_t boutons) {
    // The bit for Non counts only when the Non button is there: 1 + 2 + 16 gives mrNo, 1 + 2 gives
    // mrYes. The choice must agree with the default button that CreerFicheMessage marks.
    if ((boutons & mbNonParDefaut) && (boutons & mbNon)) return mrNo;
    if (boutons & mbOui) return mrYes;
    if (boutons & mbOK) return mrOk;
    return mrCancel;
}

// Nobody to click: the box is not shown, its text goes to standard error and the trace, and the
// question takes its default answer.
int RepondreSansSurveillance(const MessageEnAttente& m) {
    const int reponse = ReponseParDefaut(m.boutons);
    std::string ligne = std::string(m.titre, m.longueurTitre);
    if (!ligne.empty()) ligne += " : ";
    ligne += RemplacerCrlf(m.texte ? m.texte : "");
    // A lone OK has no answer worth reporting; any other combination gets it appended, as in
    // "Titre : Texte [Oui]".
    if (m.boutons != mbOK) ligne += reponse == mrYes ? " [Oui]" : reponse == mrOk ? " [OK]" : reponse == mrNo ? " [Non]" : " [Annuler]";
    // The line is converted from ANSI to UTF-8 for the console, while the trace receives the bytes
    // unchanged.
    std::fprintf(stderr, "%s\n", AnsiToQString(ligne).toUtf8().constData());
    TraceurParDefaut()->TracerLigne(ligne);
    return reponse;
}

int AfficherUnMessage(const MessageEnAttente& m) {
    if (SansSurveillance()) return RepondreSansSurveillance(m);
    // Read before the box is built, because CreerFicheMessage moves the control into the form and
    // its first parent would be lost.
    QWidget* parentControle = m.controle ? m.controle->parentWidget() : nullptr;
    std::unique_ptr<TVyxMessageForm> fiche(CreerFicheMessage(m.texte ? m.texte : "", std::string(m.titre, m.longueurTitre),
                                                             m.genre, m.delai, m.controle, m.boutons));
    int resultat = mrCancel;
    // Declared after the form, so it is destroyed first, even when ShowModal throws. The panels
    // and the caller's control thus leave the form before Qt deletes the form's children.
    struct Rendre {
        TVyxMessageForm* f;
        QWidget* controle;
        QWidget* parent;
        ~Rendre() {
            f->RendrePanneaux();
            if (controle) {
                controle->setParent(parent);
                // Changing the parent hides a Qt widget, so it is shown again; without a parent it
                // would open as a window of its own and therefore stays hidden.
                if (parent) controle->setVisible(true);
            }
        }
    } rendre{fiche.get(), m.controle, parentControle};
    resultat = fiche->ShowModal();
    return resultat;
}

int AfficherMessageParDefaut(bool interactif, const std::string& texte, const std::string& titre, uint8_t genre,
                             uint8_t boutons, QWidget* controle, bool maintenant) {
    // Without interaction nothing is queued, and the caller gets mrOk when OK is among the
    // buttons, otherwise mrYes.
    if (!interactif) return (boutons & mbOK) ? mrOk : mrYes;
    AjouterMessageEnAttente(texte, titre, genre, boutons, controle, 0);
    // mrCancel stands for "no answer yet" when the message is only queued. When it is shown, the
    // result is that of the last box of the queue; if a box is already open, the call returns
    // mrCancel at once.
    return maintenant ? AfficherMessagesEnAttente() : mrCancel;
}

void AfficherMessageTemporiseParDefaut(const std::string& texte, const std::string& titre, uint32_t delai, uint8_t genre,
                                       uint8_t boutons, bool maintenant) {
    AjouterMessageEnAttente(texte, titre, genre, boutons, nullptr, delai);
    if (maintenant) AfficherMessagesEnAttente();
}

TVyxSpeedButton* NouveauBouton(QWidget* parent, int largeur, int resultat, const char* nom) {
    auto* b = new TVyxSpeedButton(parent);
    b->SetName(nom);
    // The left position is provisional: CreerFicheMessage places the buttons for each combination.
    b->SetBounds(0, 4, largeur, 25);
    b->ModalResult = resultat;
    return b;
}

} // namespace

// ---- The template -----------------------------------------------------------------------------
TVyxMessageJPEG::TVyxMessageJPEG() {
    SetName("VyxMessageJPEG");
    TFont f;
    f.SetName("Tahoma");
    f.SetHeight(-11);
    SetFont(f);
    PanelImage = vcl::Child<TVyxPanel>(this, "PanelImage");
    PanelImage->SetBevelOuter(TBevelCut::bvNone);
    PanelImage->SetBounds(0, 0, 58, 122);
    // The three pictures lie on the same spot, so only one of them may be visible at a time.
    auto image = [&](const char* nom, const char* ressource) {
        auto* i = new TImage(PanelImage);
        i->SetName(nom);
        i->SetBounds(4, 15, 50, 70);
        i->SetPicture(LoadResource(ressource, TResourceType::Bitmap));
        return i;
    };
    ImageInformation = image("ImageInformation", "MESSAGE_INFORMATION");
    ImageConfirmation = image("ImageConfirmation", "MESSAGE_CONFIRMATION");
    ImageAide = image("ImageAide", "MESSAGE_AIDE");

    PanelTexte = vcl::Child<TVyxPanel>(this, "PanelTexte");
    PanelTexte->SetBevelOuter(TBevelCut::bvNone);
    PanelTexte->SetColor(clWhite);
    PanelTexte->SetBounds(58, 4, 438, 118);
    // A panel inside the text panel, so that a long text can be taller than its frame and slide
    // behind it.
    PanelInterieur = vcl::Child<TVyxPanel>(PanelTexte, "PanelInterieur");
    PanelInterieur->SetBevelOuter(TBevelCut::bvNone);
    PanelInterieur->SetColor(clWhite);
    LabelTitre = vcl::Child<TLabel>(PanelInterieur, "LabelTitre");
    LabelTitre->SetFont(PoliceArial12(true));
    LabelTexte = vcl::Child<TLabel>(PanelInterieur, "LabelTexte");
    LabelTexte->SetFont(PoliceArial12(false));
    for (TLabel* l : {LabelTitre, LabelTexte}) {
        // An ampersand in a message must print as itself and not underline the next letter.
        l->ShowAccelChar = false;
        l->SetWidth(kLargeurLabels);
        l->SetWordWrap(true);
    }
    BarreDefilement = vcl::Child<TScrollBar>(PanelTexte, "BarreDefilement");
    // Scrolling moves the inner panel upwards: position 40 puts its top at -40.
    BarreDefilement->OnChange = [this](TObject*) { PanelInterieur->SetTop(-BarreDefilement->Position()); };

    PanelBoutons = vcl::Child<TVyxPanel>(this, "PanelBoutons");
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutons->SetBounds(0, 122, 500, 33);
    BtnOui = NouveauBouton(PanelBoutons, 75, mrYes, "BtnOui");
    BtnNon = NouveauBouton(PanelBoutons, 75, mrNo, "BtnNon");
    BtnAnnuler = NouveauBouton(PanelBoutons, 75, mrCancel, "BtnAnnuler");
    BtnOK = NouveauBouton(PanelBoutons, 75, mrOk, "BtnOK");
    BtnOuiPourTous = NouveauBouton(PanelBoutons, 97, mrYesToAll, "BtnOuiPourTous");
    BtnNonPourTous = NouveauBouton(PanelBoutons, 97, mrNoToAll, "BtnNonPourTous");
}

TVyxMessageJPEG* ModeleMessage() { return gModele; }

// ---- One box ----------------------------------------------------------------------------------
TVyxMessageForm::TVyxMessageForm() { SetName("VyxMessageForm"); }
// Repeats the hand-back for a box that was not run through AfficherUnMessage; it must precede the
// base destructor, which would delete the borrowed panels as children.
TVyxMessageForm::~TVyxMessageForm() { RendrePanneaux(); }

// Can be called more than once: a panel already returned, or taken since by another box, no longer
// has this form as parent and is left alone.
void TVyxMessageForm::RendrePanneaux() {
    TVyxMessageJPEG* m = gModele;
    if (!m) return;
    for (TVyxPanel* p : {m->PanelImage, m->PanelTexte, m->PanelBoutons})
        if (p->Parent() == this) p->SetParent(m);
}

// The caller owns the returned form. The template must exist, and only one box can hold the
// panels: building a second one takes them from the first.
TVyxMessageForm* CreerFicheMessage(const std::string& texte, const std::string& titre, uint8_t genre, uint32_t delai,
                                   QWidget* controle, uint8_t boutons) {
    TVyxMessageJPEG* m = gModele;
    auto* f = new TVyxMessageForm();
    TFont police;
    police.SetName("Tahoma");
    police.SetHeight(-11);
    f->SetFont(police);
    f->Controle = controle;
    f->SetBorderStyle(TFormBorderStyle::bsDialog);
    f->Position = TPosition::poMainFormCenter;
    if (controle) {
        controle->setParent(f);
        controle->setVisible(true);
        m->PanelImage->SetParent(f);
        m->PanelBoutons->SetParent(f);
        // The control replaces title and text, so the text panel stays with the template.
        m->PanelTexte->Hide();
        // 62 is the 58 of the picture panel plus 4 on the right, 37 the 4 above plus the 33 of the
        // button bar: a 300 x 200 control gives a 362 x 237 form.
        f->SetBounds(f->Left(), f->Top(), controle->width() + 62, controle->height() + 37);
        controle->move(58, 4);
        m->PanelImage->SetBounds(0, 0, 58, f->Height() - 33);
        m->PanelBoutons->SetBounds(0, f->Height() - 33, f->Width(), 33);
    } else {
        m->PanelImage->SetParent(f);
        m->PanelTexte->SetParent(f);
        m->PanelBoutons->SetParent(f);
        m->PanelTexte->Show();
        TLabel* t = m->LabelTitre;
        TLabel* x = m->LabelTexte;
        // Wraps both labels at the given width and returns the height they need: 4 above, 15
        // between and 4 below make the 23. The width must be set before AdjustBounds, which
        // derives the height from it.
        auto mesurer = [&](int largeur) {
            t->SetWidth(largeur);
            x->SetWidth(largeur);
            t->SetCaption(RemplacerCrlf(titre));
            x->SetCaption(RemplacerCrlf(texte));
            t->AdjustBounds();
            x->AdjustBounds();
            return t->Height() + x->Height() + 23;
        };
        int h = mesurer(kLargeurLabels);
        const int largeurBarre = m->BarreDefilement->sizeHint().width();
        const bool barre = h > 418;
        // The scroll bar takes width from the text, which may then wrap onto more lines, so the
        // height is measured again.
        if (barre) h = mesurer(kLargeurLabels - largeurBarre);
        m->BarreDefilement->SetVisible(barre);
        t->SetBounds(15, 4, t->Width(), t->Height());
        x->SetBounds(15, t->Top() + t->Height() + 15, x->Width(), x->Height());
        int hauteurClient, hauteurPanel;
        // The form is 37 higher than the text panel, which stays between 118 and 418: a text
        // needing 71 gives 155 and 118, 300 gives 337 and 300, 600 gives 455 and 418.
        if (h < 118) { hauteurClient = 155; hauteurPanel = 118; }
        else if (h < 418) { hauteurClient = h + 37; hauteurPanel = h; }
        else { hauteurClient = 455; hauteurPanel = 418; }
        f->SetBounds(f->Left(), f->Top(), 500, hauteurClient);
        m->PanelTexte->SetBounds(58, 4, 438, hauteurPanel);
        m->PanelImage->SetBounds(0, 0, 58, hauteurClient - 33);
        m->PanelBoutons->SetBounds(0, hauteurClient - 33, 500, 33);
        if (barre) {
            m->PanelInterieur->SetBounds(0, 0, 438 - largeurBarre, h);
            m->BarreDefilement->SetBounds(438 - largeurBarre, 0, largeurBarre, hauteurPanel);
            // Position, minimum, maximum. With a text of 600 in a panel of 418 the range is 0 to
            // 182, where the last line meets the bottom edge.
            m->BarreDefilement->SetParams(0, 0, h - hauteurPanel);
        } else {
            m->PanelInterieur->SetBounds(0, 0, 438, h);
        }
    }

    // Caption, colours and picture by kind.
    const char* legende = "Information";
    TColor couleur = kCouleurVert;
    TImage* image = m->ImageInformation;
    switch (genre) {
        case gmSimple:
            // a question (a delete to confirm) shows the question mark, a plain message the "i"
            if (boutons & (mbOui | mbNon)) {
                legende = "Confirmation";
                image = m->ImageConfirmation;
            } else if (boutons != mbOK) {
                // Other combinations, such as OK with Annuler, take the caption of a question but
                // keep the "i" picture.
                legende = "Confirmation";
            }
            break;
        case gmConfirmation: legende = "Confirmation"; couleur = kCouleurBleu; image = m->ImageConfirmation; break;
        case gmConseil: legende = "Conseil"; break;
        case gmInformation: break;
        case gmAide: legende = "Aide"; couleur = kCouleurAide; image = m->ImageAide; break;
        case gmAlerte: legende = "Alerte"; couleur = kCouleurAlerte; image = nullptr; break;
        default: break;
    }
    f->SetCaption(TitreApplication + " - " + legende);
    f->SetColor(couleur);
    m->PanelImage->SetColor(couleur);
    m->PanelBoutons->SetColor(couleur);
    // The pictures belong to the shared template and still show the previous box's state, so they
    // are all hidden first.
    for (TImage* i : {m->ImageInformation, m->ImageConfirmation, m->ImageAide}) i->Hide();
    if (image) image->Show();

    // Buttons of the combination, from the right edge leftwards.
    m->BtnOui->SetCaption(" &Oui ");
    m->BtnNon->SetCaption(" &Non ");
    m->BtnAnnuler->SetCaption(" Annuler ");
    m->BtnOK->SetCaption(boutons == (mbOK | mbAnnuler) ? " Valider " : " Fermer ");
    m->BtnOuiPourTous->SetCaption(" Oui pour tous ");
    m->BtnNonPourTous->SetCaption(" Non pour tous ");
    // The buttons are shared as well: a Default or Cancel left from the previous box would send
    // Enter or Escape to the wrong button.
    for (TVyxSpeedButton* b : {m->BtnOui, m->BtnNon, m->BtnAnnuler, m->BtnOK, m->BtnOuiPourTous, m->BtnNonPourTous}) {
        b->Hide();
        b->SetTransparent(true);
        b->Flat = false;
        b->GroupIndex = 0;
        b->Default = false;
        b->Cancel = false;
    }
    std::vector<TVyxSpeedButton*> ordre;
    TVyxSpeedButton* defaut = nullptr;
    TVyxSpeedButton* echap = nullptr;
    // The default bit is masked so that 19 (1 + 2 + 16) finds the case of 3. Each list runs from
    // the right edge leftwards; a combination not listed shows no button.
    switch (boutons & ~mbNonParDefaut) {
        case mbOui | mbNon: ordre = {m->BtnNon, m->BtnOui}; defaut = m->BtnOui; echap = m->BtnNon; break;
        case mbOui | mbAnnuler: ordre = {m->BtnAnnuler, m->BtnOui}; defaut = m->BtnOui; echap = m->BtnAnnuler; break;
        case mbOui | mbNon | mbAnnuler: ordre = {m->BtnAnnuler, m->BtnNon, m->BtnOui}; defaut = m->BtnOui; echap = m->BtnAnnuler; break;
        case mbOK: ordre = {m->BtnOK}; defaut = echap = m->BtnOK; break;
        case mbOK | mbAnnuler: ordre = {m->BtnOK, m->BtnAnnuler}; defaut = m->BtnOK; echap = m->BtnAnnuler; break;
        case mbOui | mbNon | mbOuiPourTous | mbNonPourTous:
            ordre = {m->BtnNonPourTous, m->BtnNon, m->BtnOuiPourTous, m->BtnOui};
            defaut = m->BtnOui;
            echap = m->BtnNon;
            break;
        default: break;
    }
    int x = m->PanelBoutons->Width();
    for (TVyxSpeedButton* b : ordre) {
        // In a bar 500 wide, two buttons of 75 land at 421 and 342.
        x -= 4 + b->Width();
        b->SetBounds(x, 4, b->Width(), 25);
        b->Show();
    }
    // Must follow the switch, whose choice it replaces.
    if ((boutons & mbNonParDefaut) && (boutons & mbNon)) defaut = m->BtnNon;
    if (defaut) defaut->Default = true;
    if (echap) echap->Cancel = true;

    if (delai != 0) {
        f->Minuteur = new TVyxTimer(f);
        // Started only once interval and handler are set. The timer is a child of the form and
        // dies with it, so the captured pointer stays valid; expiry answers mrOk.
        f->Minuteur->SetEnabled(false);
        f->Minuteur->SetInterval(static_cast<int>(delai));
        f->Minuteur->OnTimer = [f](TObject*) { f->SetModalResult(mrOk); };
        f->Minuteur->SetEnabled(true);
    }
    return f;
}

// ---- The queue --------------------------------------------------------------------------------
void AjouterMessageEnAttente(const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                             QWidget* controle, uint32_t delai) {
    if (!TableMessages) return;
    auto& m = EnregistrementCourant<MessageEnAttente>(TableMessages);
    std::memset(&m, 0, sizeof m);
    // The record owns this copy. It is freed below if the insertion fails, after its box closes,
    // or by FinaliserDialogue if it was never shown.
    m.texte = new char[texte.size() + 1];
    std::memcpy(m.texte, texte.c_str(), texte.size() + 1);
    // The length must fit in one byte: a title of 300 bytes keeps its first 255.
    m.longueurTitre = static_cast<uint8_t>(std::min<size_t>(titre.size(), 255));
    std::memcpy(m.titre, titre.data(), m.longueurTitre);
    m.genre = genre;
    m.boutons = boutons;
    m.controle = controle;
    m.delai = delai;
    // Incremented before use, so the first message gets 1. A failed insertion leaves a gap, which
    // does no harm because only the order counts.
    m.numero = ++gCompteurVclDialogue;
    if (!StockageAjouterRecord(TableMessages)) delete[] m.texte;
}

size_t NombreMessagesEnAttente() { return TableMessages ? StockageNombreRecords(TableMessages) : 0; }

bool FiltreTousRecords(void*) { return true; }
bool ActionCompterRecord(void* compteur) {
    ++*static_cast<uint32_t*>(compteur);
    return false;
}

// Drains the queue until it is empty, including messages added while a box is open. Each result
// replaces the one before, so only the last answer is returned.
int AfficherMessagesEnAttente() {
    if (gAffichage || !TableMessages) return mrCancel;
    gAffichage = true;
    // Clears the flag on every way out, exceptions included; otherwise no later message would be
    // shown.
    struct Fin {
        ~Fin() { gAffichage = false; }
    } fin;
    int resultat = mrCancel;
    while (StockageNombreRecords(TableMessages) > 0 && StockageAllerAuPremier(TableMessages, 1)) {
        // The record leaves the table before its box shows: a message queued meanwhile gets a record of its own.
        const MessageEnAttente m = EnregistrementCourant<MessageEnAttente>(TableMessages);
        StockageSupprimerRecord(TableMessages);
        // Takes over the text, which m still points to, until the box has closed.
        std::unique_ptr<char[]> texte(m.texte);
        resultat = AfficherUnMessage(m);
    }
    return resultat;
}

bool MessageEnCoursDAffichage() { return gAffichage; }

int AfficherMessage(bool interactif, const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                    QWidget* controle, bool afficherMaintenant) {
    if (!ProcAfficherMessage) ProcAfficherMessage = AfficherMessageParDefaut;
    return ProcAfficherMessage(interactif, texte, titre, genre, boutons, controle, afficherMaintenant);
}

void AfficherMessageTemporise(const std::string& texte, const std::string& titre, uint32_t delai, uint8_t genre,
                              uint8_t boutons, bool afficherMaintenant) {
    if (!ProcAfficherMessageTemporise) ProcAfficherMessageTemporise = AfficherMessageTemporiseParDefaut;
    ProcAfficherMessageTemporise(texte, titre, delai, genre, boutons, afficherMaintenant);
}

void InitialiserDialogue() {
    StockageCreerTable(TableMessages, 0, sizeof(MessageEnAttente), 1);
    auto& m = EnregistrementCourant<MessageEnAttente>(TableMessages);
    StockageDefinirIndex(TableMessages, 1, 1, true);
    // The key is described by the address and size of a field inside the table's current record,
    // so the table must have been created first.
    StockageDefinirPartieCle(TableMessages, 1, 1, &m.numero, sizeof m.numero, ComparerCardinal);
    gModele = new TVyxMessageJPEG();
    TitreApplication = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    gCompteurVclDialogue = 0;
    gAffichage = false;
    // Exceptions escaping a handler are shown as alerts.
    Application().OnShowException = [](const std::string& message) {
        AfficherMessage(true, message, "", gmAlerte, mbOK, nullptr, true);
    };
}

void FinaliserDialogue() {
    // Removed first, so that an exception during the teardown does not try to queue a message.
    Application().OnShowException = nullptr;
    if (TableMessages) {
        // Messages never shown are dropped here; their texts must be freed by hand, since the
        // table knows nothing of the pointer.
        while (StockageAllerAuPremier(TableMessages, 1)) {
            delete[] EnregistrementCourant<MessageEnAttente>(TableMessages).texte;
            StockageSupprimerRecord(TableMessages);
        }
        StockageLibererTable(TableMessages);
        TableMessages = nullptr;
    }
    delete gModele;
    gModele = nullptr;
    TitreApplication.clear();
}

} // namespace tvl
