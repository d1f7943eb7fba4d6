#pragma once
// The small option pages of the settings windows: check boxes, the notebook's size list and the two
// fields of the client download, each bound to one option of its tab's node. A change goes to the
// tree at once; the client-download page also stores its fields when it is released. Shown and
// released through web/PagesOptionsInternet.h.
#include <QComboBox>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// One check box of a page: its control name, the caption key and the option it stands for.
struct CaseInternet {
    const char* Nom;
    const char* Cle;
    const char* Option;
    uint32_t Indice;
};

// A page of check boxes over the catalogue node of its tab; each box's tag is its rank.
class TFicheInternetCoches : public vcl::TForm {
public:
    TFicheInternetCoches(const char* nom, uint32_t onglet, const std::vector<CaseInternet>& cases);
    uint32_t Noeud() const { return noeud_; }
    TVyxPanel* PanelPrincipal = nullptr;
    std::vector<vcl::TCheckBox*> Cases;

    // The boxes read from the tree, then the enabling rules.
    void Remplir();
    void CheckBoxClick(vcl::TCheckBox* caseCliquee);

protected:
    // The rules between the boxes of the page (and its other controls).
    virtual void AppliquerRegles() {}
    // Before the box's state is written: a page may set it back.
    virtual void AvantEcriture(vcl::TCheckBox*) {}
    virtual void RemplirAutres() {}

private:
    uint32_t noeud_ = 0;
    std::vector<CaseInternet> cases_;
};

class TFicheInternetAbsencesEtRetards : public TFicheInternetCoches {
public:
    TFicheInternetAbsencesEtRetards();

protected:
    void AppliquerRegles() override;
};

class TFicheInternetCahierDeTextes : public TFicheInternetCoches {
public:
    TFicheInternetCahierDeTextes();
    vcl::TLabel* LabelTailleDocument = nullptr;
    QComboBox* ComboBoxTailleDocument = nullptr;
    void ComboBoxTailleDocumentChange(int item);

protected:
    void AppliquerRegles() override;
    void RemplirAutres() override;
};

class TFicheInternetEmploiDuTemps : public TFicheInternetCoches {
public:
    TFicheInternetEmploiDuTemps();
};

class TFicheInternetRemplacements : public TFicheInternetCoches {
public:
    TFicheInternetRemplacements();

protected:
    void AppliquerRegles() override;
    void AvantEcriture(vcl::TCheckBox* caseCliquee) override;
};

class TFicheInternetGadgets : public vcl::TForm {
public:
    TFicheInternetGadgets();
    TVyxPanel* PanelPrincipal = nullptr;
    vcl::TLabel* LabelCompteGadget = nullptr;
};

class TFicheInternetTelechargerTavelinClient : public vcl::TForm {
public:
    TFicheInternetTelechargerTavelinClient();
    TVyxPanel* PanelPrincipal = nullptr;
    TVyxPanel* VyxPanelTitre = nullptr;
    TVyxPanel* VyxPanelLabelAdresseIP = nullptr;
    TVyxPanel* VyxPanellabelporttcp = nullptr;
    vcl::TCustomEdit* EditAdresseIP = nullptr;
    vcl::TCustomEdit* EditPortTCP = nullptr;

    void Remplir();
    // The tree changed (another station's values taken in): the fields not being typed follow it.
    void Actualiser();
    // Both fields to the tree; a value refused keeps the stored one, in the tree and in its field.
    void EditAdresseIPExit();

private:
    // What each field was last filled with from the tree, or stored from it.
    std::string AdresseAffichee, PortAffiche;
};

// The teachers' tab 33 of the tree, where the client download's options are.
uint32_t NoeudTelechargerTavelinClient();

// What the outside server may be given: a host name of letters, digits, "-" and "." whose labels
// are not empty nor begin or end with "-", or an IPv4 or IPv6 address, of 80 characters at most;
// a TCP port from 1 to 65535 in decimal digits. Surrounding blanks are not part of the value.
bool AdresseServeurValide(std::string_view adresse);
bool PortTCPValide(std::string_view port);

// The pages while they exist (docked or waiting for their release), else null.
extern TFicheInternetAbsencesEtRetards* FicheInternetAbsencesEtRetards;
extern TFicheInternetCahierDeTextes* FicheInternetCahierDeTextes;
extern TFicheInternetEmploiDuTemps* FicheInternetEmploiDuTemps;
extern TFicheInternetRemplacements* FicheInternetRemplacements;
extern TFicheInternetGadgets* FicheInternetGadgets;
extern TFicheInternetTelechargerTavelinClient* FicheInternetTelechargerTavelinClient;

// Module end: every page leaves and is freed.
void FinaliserPagesCochesInternet();

} // namespace tvl
