#include "controls/Patience.h"
#include "platform/vcl/Builder.h"

#include <memory>

namespace tvl {

using namespace vcl;

TProcAttente ProcPatienterPendantProcedure;
TProcAttente ProcPatienterPendantMethode;

TFenetreAttente::TFenetreAttente() {
    SetBorderStyle(TFormBorderStyle::bsNone);
    Position = TPosition::poMainFormCenter;
    OnShow = [this](TObject*) { desactivees_ = Application().DisableTaskWindows(this); };
    OnHide = [this](TObject*) {
        Application().EnableTaskWindows(desactivees_);
        desactivees_.clear();
    };
}

namespace {
TFont PoliceTexte() {
    TFont f;
    f.SetName("Arial");
    f.SetSize(10);
    f.SetStyle(fsBold);
    f.SetColor(clWhite);
    return f;
}
} // namespace

TPatienter::TPatienter(QWidget* owner, const std::string& message) : TFenetreAttente() {
    if (owner) setParent(owner, windowFlags());
    SetName("Patienter");
    SetCaption("Patientez");
    SetBounds(0, 0, 172, 203);
    PanelFond = vcl::Child<TVyxPanel>(this, "PanelFond").Color(clWhite);
    PanelFond->SetBevelWidth(2);
    PanelFond->SetAlign(TAlign::alClient);
    Texte = vcl::Child<TGraphicPanel>(PanelFond, "Texte");
    Texte->SetBevelOuter(TBevelCut::bvNone);
    Texte->SetColor(clNavy);
    Texte->SetHeight(31);
    Texte->SetAlign(TAlign::alBottom);
    Texte->SetFont(PoliceTexte());
    Texte->SansRaccourci = true;
    Texte->SetCaption("Loading...");
    Image = vcl::Child<TImage>(PanelFond, "Image");
    Image->SetPicture(LoadResource("PATIENCE", TResourceType::Bitmap));
    Image->Center = true;
    Image->SetAlign(TAlign::alClient);
    TCanvas mesure;
    mesure.Font.Assign(PoliceTexte());
    const int largeur = mesure.TextWidth(message);
    if (largeur + 4 > Texte->Width()) SetClientWidth(largeur + 16);
    Texte->SetCaption(message);
}

namespace {
void Executer(const std::string& message, const std::function<void()>& procedure) {
    std::unique_ptr<TPatienter> f(new TPatienter(nullptr, message));
    struct Fin {
        TPatienter* f;
        ~Fin() {
            f->Hide();
            f->Image->SetPicture(QImage());
        }
    } fin{f.get()};
    f->Show();
    f->Repaint();
    procedure();
}
} // namespace

void PatienterPendantProcedure(const std::string& message, const std::function<void()>& procedure) {
    if (!ProcPatienterPendantProcedure) ProcPatienterPendantProcedure = Executer;
    ProcPatienterPendantProcedure(message, procedure);
}

void PatienterPendantMethode(const std::string& message, const std::function<void()>& methode) {
    if (!ProcPatienterPendantMethode) ProcPatienterPendantMethode = Executer;
    ProcPatienterPendantMethode(message, methode);
}

} // namespace tvl
