#include "people/EcnChoixCombo.h"

#include <QComboBox>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TFicheChoixCombo* FicheChoixCombo = nullptr;

namespace {
constexpr int32_t kLongueurMinimumChoixCombo = 6;
constexpr int32_t kLongueurMaximumChoixCombo = 8;
} // namespace

TFicheChoixCombo::TFicheChoixCombo(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheChoixCombo");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetBounds(0, 0, 330, 110);
    Label1 = vcl::Child<vcl::TLabel>(this, "Label1");
    Label1->SetBounds(10, 12, 210, 18);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(230, 8, 90, 24);
    BtnAnnuler = new vcl::TButton(this);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetBounds(140, 70, 85, 26);
    BtnValider = new vcl::TButton(this);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetBounds(235, 70, 85, 26);
    BtnValider->setDefault(true);
    BtnAnnuler->setAutoDefault(false);

    BtnAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BtnValider->OnClick = [this](vcl::TObject*) { BtnValiderClick(); };
    FormCreate();
    QObject::connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox1Change(); });
}

void TFicheChoixCombo::FormCreate() {
    SetCaption(TraduireCle("EcnChoixComboAffectationMDPProf"));
    Label1->SetCaption(TraduireCle("EcnChoixComboAffectationTailleMotDePasse"));
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    ComboBox1->clear();
    for (int32_t n = kLongueurMinimumChoixCombo; n <= kLongueurMaximumChoixCombo; ++n) ComboBox1->addItem(QString::number(n));
    // la liste montre la longueur que la validation emploie
    Longueur = kLongueurMaximumChoixCombo;
    ComboBox1->setCurrentIndex(Longueur - kLongueurMinimumChoixCombo);
}

void TFicheChoixCombo::ComboBox1Change() {
    if (ComboBox1->currentIndex() >= 0) Longueur = ComboBox1->currentIndex() + kLongueurMinimumChoixCombo;
}

void TFicheChoixCombo::BtnValiderClick() {
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    if (SelectionRessources.Genre == kVueRessourceProfesseurs)
        for (uint32_t n : SelectionRessources[kVueRessourceProfesseurs].OrdreSelection()) LongSetAjouter(n, ensemble);
    AffecterMotDePasseAleatoireProfesseursDuTableau(ensemble, Longueur);
    LongSetLiberer(ensemble);
    PersonnesDonnees.ActualiserListeProfesseurs();
    SetModalResult(vcl::mrOk);
}

bool OuvrirAffectationMotDePasseAleatoire() {
    if (FicheChoixCombo && DesinscrireFicheOuverte(FicheChoixCombo)) delete FicheChoixCombo;
    FicheChoixCombo = new TFicheChoixCombo;
    TFicheChoixCombo* f = FicheChoixCombo;
    const bool valide = f->ShowModal() == vcl::mrOk;
    InscrireFicheOuverte(f, &FicheChoixCombo);
    return valide;
}

void FinaliserChoixCombo() {
    if (FicheChoixCombo && DesinscrireFicheOuverte(FicheChoixCombo)) delete FicheChoixCombo;
    FicheChoixCombo = nullptr;
}

} // namespace tvl
