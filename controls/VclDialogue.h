#pragma once
// Messages, warnings and questions: queued, then shown one modal box after the other in the order of
// arrival. AfficherMessage and AfficherMessageTemporise go through replaceable routines (scripted in tests).
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Kinds of message.
enum : uint8_t { gmSimple = 0, gmConfirmation = 1, gmConseil = 2, gmInformation = 3, gmAide = 4, gmAlerte = 5 };
// Buttons, a set of bits.
enum : uint8_t { mbOui = 1, mbNon = 2, mbAnnuler = 4, mbOK = 8, mbOuiPourTous = 64, mbNonPourTous = 128 };
// With mbOui | mbNon: Non is the default button (Enter answers No), for a question whose Yes rewrites much.
constexpr uint8_t mbNonParDefaut = 16;

// Prefix of every caption: the executable's name, then what the application shell sets.
extern std::string TitreApplication;

using TProcAfficherMessage = std::function<int(bool interactif, const std::string& texte, const std::string& titre,
                                               uint8_t genre, uint8_t boutons, QWidget* controle, bool afficherMaintenant)>;
using TProcAfficherMessageTemporise = std::function<void(const std::string& texte, const std::string& titre, uint32_t delai,
                                                         uint8_t genre, uint8_t boutons, bool afficherMaintenant)>;
// Empty until the first call, which installs the default (the queue and its boxes).
extern TProcAfficherMessage ProcAfficherMessage;
extern TProcAfficherMessageTemporise ProcAfficherMessageTemporise;

int AfficherMessage(bool interactif, const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                    QWidget* controle = nullptr, bool afficherMaintenant = true);
void AfficherMessageTemporise(const std::string& texte, const std::string& titre, uint32_t delai, uint8_t genre,
                              uint8_t boutons, bool afficherMaintenant = true);
// Shows the queue; the result of the last box, 2 when the queue was empty or is already being shown.
int AfficherMessagesEnAttente();
bool MessageEnCoursDAffichage();
void AjouterMessageEnAttente(const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                             QWidget* controle, uint32_t delai);
size_t NombreMessagesEnAttente();

// Walk callbacks of the record store: every record passes; each one adds 1 to the 32-bit counter given.
bool FiltreTousRecords(void* argument);
bool ActionCompterRecord(void* compteur);

class TVyxTimer : public vcl::TTimer {
public:
    using vcl::TTimer::TTimer;
};

// The template whose panels every box borrows; never shown itself.
class TVyxMessageJPEG : public vcl::TForm {
public:
    TVyxMessageJPEG();
    TVyxPanel* PanelImage;
    vcl::TImage* ImageInformation;
    vcl::TImage* ImageConfirmation;
    vcl::TImage* ImageAide;
    TVyxPanel* PanelTexte;
    TVyxPanel* PanelInterieur;
    vcl::TLabel* LabelTitre;
    vcl::TLabel* LabelTexte;
    vcl::TScrollBar* BarreDefilement;
    TVyxPanel* PanelBoutons;
    TVyxSpeedButton* BtnOui;
    TVyxSpeedButton* BtnNon;
    TVyxSpeedButton* BtnAnnuler;
    TVyxSpeedButton* BtnOK;
    TVyxSpeedButton* BtnOuiPourTous;
    TVyxSpeedButton* BtnNonPourTous;
};
TVyxMessageJPEG* ModeleMessage();

// One box, built for one message; its destructor gives the borrowed panels back to the template.
class TVyxMessageForm : public vcl::TForm {
public:
    TVyxMessageForm();
    ~TVyxMessageForm() override;
    QWidget* Controle = nullptr;
    TVyxTimer* Minuteur = nullptr;
    void RendrePanneaux();
};

TVyxMessageForm* CreerFicheMessage(const std::string& texte, const std::string& titre, uint8_t genre, uint32_t delai,
                                   QWidget* controle, uint8_t boutons);

void InitialiserDialogue();
void FinaliserDialogue();

} // namespace tvl
