#include "controls/Patienc2.h"
#include "platform/vcl/Builder.h"

#include <memory>

namespace tvl {

using namespace vcl;

TProcAttente ProcPatienter2PendantProcedure;
TProcAttenteAvecDonnee ProcPatienter2PendantProcedureAvecDonnee;

TPatience2::TPatience2(QWidget* owner, const std::string& message) : TPatience2(owner, message, 218, 160) {
    SetName("Patience2");
    SetCaption("Patientez 2");
}

TPatience2::TPatience2(QWidget* owner, const std::string& message, int largeurClient, int largeurTexte) {
    if (owner) setParent(owner, windowFlags());
    SetBounds(0, 0, largeurClient, 49);
    Panel = vcl::Child<TVyxPanel>(this, "Panel").Color(clBlue);
    Panel->SetBevelInner(TBevelCut::bvLowered);
    Panel->SetAlign(TAlign::alClient);
    Image1 = vcl::Child<TImage>(Panel, "Image1").Bounds(3, 8, 38, 32);
    Image1->SetPicture(LoadResource("PATIENCE2", TResourceType::Bitmap));
    Texte = vcl::Child<TLabel>(Panel, "Texte");
    TFont f;
    f.SetName("Arial");
    f.SetHeight(-13);
    f.SetStyle(fsBold);
    f.SetColor(clWhite);
    Texte->SetFont(f);
    Texte->Alignment = TAlignment::taCenter;
    Texte->ShowAccelChar = false;
    Texte->SetLeft(48);
    Texte->SetWidth(largeurTexte);
    Texte->SetWordWrap(true);
    Texte->SetCaption(message);
    const int h = Panel->Height() > Texte->Height() ? (Panel->Height() - Texte->Height()) / 2 : 0;
    Texte->SetTop(h);
}

namespace {
template <class F> void Executer2(const std::string& message, F&& appel) {
    std::unique_ptr<TPatience2> f(new TPatience2(nullptr, message));
    struct Fin {
        TPatience2* f;
        ~Fin() {
            f->Hide();
            f->Image1->SetPicture(QImage());
        }
    } fin{f.get()};
    f->Show();
    f->Repaint();
    appel();
}
} // namespace

void Patienter2PendantProcedure(const std::string& message, const std::function<void()>& procedure) {
    if (!ProcPatienter2PendantProcedure)
        ProcPatienter2PendantProcedure = [](const std::string& m, const std::function<void()>& p) { Executer2(m, p); };
    ProcPatienter2PendantProcedure(message, procedure);
}

void Patienter2PendantProcedureAvecDonnee(const std::string& message, const std::function<void(void*)>& procedure,
                                          void* donnee) {
    if (!ProcPatienter2PendantProcedureAvecDonnee)
        ProcPatienter2PendantProcedureAvecDonnee = [](const std::string& m, const std::function<void(void*)>& p, void* d) {
            Executer2(m, [&] { p(d); });
        };
    ProcPatienter2PendantProcedureAvecDonnee(message, procedure, donnee);
}

} // namespace tvl
