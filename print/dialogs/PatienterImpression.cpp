// La fenêtre d'attente des longues impressions.
#include "print/dialogs/PatienterImpression.h"

#include <memory>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

// Shows a waiting window while a long job runs in the same call. The public functions go through a
// replaceable function object, or straight to Executer, which builds the window, publishes it in
// one of these pointers, runs the job and tears everything down. During that time the job can
// reach the window through the pointer, to move the gauge or to read Interrompu. A click on the
// button only sets that flag after confirmation, so the job has to look at it and stop by itself.
TPatienterImp* PatienterImp = nullptr;
TPatienceInterruption* PatienceInterruption = nullptr;
TProcFenetrePatienter ProcExecuterAvecFenetrePatienter;
TProcFenetrePatienter ProcExecuterMethodeAvecFenetrePatienter;

namespace {
TFont PoliceTexte() {
    TFont f;
    f.SetName("Arial");
    f.SetSize(10);
    f.SetStyle(fsBold);
    return f;
}
} // namespace

TPatienterImp::TPatienterImp(QWidget* owner, const std::string& texte) : TPatienterImp(owner, texte, Textes{
    "  " + TraduireCle("PatieImpInterrompre"), " " + TraduireCle("patieimpG"), TraduireCle("PatieImpVraimentInterrompre")}) {}

TPatienterImp::TPatienterImp(QWidget* owner, const std::string& texte, const Textes& textes) {
    // Passing the window flags again keeps this a separate window; Qt's setParent without them
    // would embed it in the owner.
    if (owner) setParent(owner, windowFlags());
    Construire(texte, textes);
}

TPatienterImp::~TPatienterImp() {
    // Clears the pointer only if it designates this window, so destroying another instance leaves
    // a running one reachable.
    if (PatienterImp == this) PatienterImp = nullptr;
}

void TPatienterImp::Construire(const std::string& texte, const Textes& textes) {
    SetName("Patientez");
    SetCaption("Patientez");
    SetBounds(0, 0, 172, 182);
    Position = TPosition::poMainFormCenter;
    // Kept because the question is asked later, at the click, when the texts passed in are gone.
    question_ = textes.question;
    Panel1 = vcl::Child<TVyxPanel>(this, "Panel1");
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    Panel1->SetBevelWidth(2);
    Panel1->SetAlign(TAlign::alClient);
    Image1 = vcl::Child<TImage>(Panel1, "Image1").Bounds(4, 14, 164, 107);
    Image1->Center = true;
    Interrompre = vcl::Child<TButton>(Panel1, "Interrompre").Bounds(4, 122, 163, 25);
    QFont gras = Interrompre->font();
    gras.setBold(true);
    Interrompre->setFont(gras);
    Interrompre->SetCaption(textes.interrompre);
    Interrompre->OnClick = [this](TObject*) { InterrompreClick(); };
    Texte = vcl::Child<TGraphicPanel>(Panel1, "Texte");
    Texte->SetBevelOuter(TBevelCut::bvNone);
    Texte->SetBounds(4, 152, 164, 25);
    Texte->SetFont(PoliceTexte());
    Texte->SansRaccourci = true;
    PanelJauge = vcl::Child<TVyxPanel>(Panel1, "PanelJauge");
    PanelJauge->SetBevelOuter(TBevelCut::bvNone);
    PanelJauge->SetBounds(4, 148, 164, 30);
    PanelJauge->Hide();
    LabelGeneration = vcl::Child<TLabel>(PanelJauge, "LabelGeneration").Bounds(0, 0, 164, 14).Caption(textes.generation);
    Jauge = vcl::Child<TJauge>(PanelJauge, "Jauge").Bounds(0, 14, 164, 16);
    // With both end values hidden, the bar gets nearly the whole width of the panel.
    Jauge->SetDepartVisible(false);
    Jauge->SetArriveVisible(false);
    Jauge->SetCouleurFond(clBtnFace);
    Jauge->SetCouleurGauche(clRed);
    // Un texte plus large que la fenêtre l'élargit.
    TCanvas mesure;
    // Measured with the same font as the label, or the width would not match what is drawn.
    mesure.Font.Assign(PoliceTexte());
    const int w = mesure.TextWidth(texte);
    // A text 200 wide doesn't fit the initial 164, so the client area grows to 216 and the label
    // to 204. A text 100 wide leaves the window alone and the label shrinks to 104.
    if (Texte->Width() < w + 4) SetClientWidth(w + 16);
    Texte->SetCaption(texte);
    Texte->SetWidth(w + 4);
    Interrompre->SetWidth(Panel1->Width() - 8);
    Interrompu = false;
    Image1->SetPicture(LoadResource("PATIENCE", TResourceType::Bitmap));
    // Done after the widening so that the image is centred on the final width.
    Image1->SetLeft((Panel1->Width() - Image1->Width()) / 2);
}

// Once confirmed, further clicks do nothing. The flag is raised before Interrompue is called, so a
// derived class acts with the interruption already recorded.
void TPatienterImp::InterrompreClick() {
    if (Interrompu) return;
    if (AfficherMessage(true, question_, "", gmConfirmation, mbOui | mbNon, nullptr, true) == mrYes) {
        Interrompu = true;
        Interrompue();
    }
}

TPatienceInterruption::TPatienceInterruption(QWidget* owner, const std::string& texte)
    : TPatienterImp(owner, texte,
                    Textes{"  Interrompre", " " + TraduireCle("PatienceInterruptionG"), "Voulez-vous vraiment l'interrompre?"}) {}

namespace {

// Shared by both windows: F and reference say which class is shown and which global pointer
// designates it while the job runs.
template <class F> void Executer(F* fenetre, F*& reference, const std::function<void()>& traitement, bool avecJauge,
                                 bool avecInterrompre) {
    std::unique_ptr<F> f(fenetre);
    reference = fenetre;
    // A local object whose destructor runs when the job returns and also when it throws. It is
    // declared after f, so it is destroyed first, while the window still exists; the pointer is
    // cleared last.
    struct Fin {
        std::unique_ptr<F>& f;
        F*& reference;
        ~Fin() {
            f->Hide();
            f->Image1->SetPicture(QImage());
            f.reset();
            reference = nullptr;
        }
    } fin{f, reference};
    // avecInterrompre counts only with a gauge; without one the window keeps its text and its
    // button.
    if (avecJauge) {
        f->PanelJauge->Show();
        f->Texte->Hide();
        f->Interrompre->SetVisible(avecInterrompre);
    }
    f->Show();
    // Painted at once, because the job that follows occupies the interface thread and a deferred
    // repaint would have to wait for it.
    f->Repaint();
    traitement();
}

void ExecuterImpression(const std::string& texte, const std::function<void()>& traitement, bool avecJauge, bool avecInterrompre) {
    Executer(new TPatienterImp(nullptr, texte), PatienterImp, traitement, avecJauge, avecInterrompre);
}

} // namespace

void ExecuterAvecFenetrePatienter(const std::string& texte, const std::function<void()>& traitement, bool avecJauge,
                                  bool avecInterrompre) {
    // The default is installed at the first call, so a replacement assigned beforehand is kept.
    if (!ProcExecuterAvecFenetrePatienter) ProcExecuterAvecFenetrePatienter = ExecuterImpression;
    ProcExecuterAvecFenetrePatienter(texte, traitement, avecJauge, avecInterrompre);
}

// Same behaviour with the job as last argument, but through its own function object, so the two
// can be replaced separately.
void ExecuterMethodeAvecFenetrePatienter(const std::string& texte, bool avecJauge, bool avecInterrompre,
                                         const std::function<void()>& traitement) {
    if (!ProcExecuterMethodeAvecFenetrePatienter) ProcExecuterMethodeAvecFenetrePatienter = ExecuterImpression;
    ProcExecuterMethodeAvecFenetrePatienter(texte, traitement, avecJauge, avecInterrompre);
}

// Goes directly to Executer, without a replaceable step, and uses the window whose confirmed
// interruption also cuts the SMS connection.
void ExecuterAvecFenetrePatienceInterruption(const std::string& texte, const std::function<void()>& traitement,
                                             bool avecJauge, bool avecInterrompre) {
    Executer(new TPatienceInterruption(nullptr, texte), PatienceInterruption, traitement, avecJauge, avecInterrompre);
}

} // namespace tvl
