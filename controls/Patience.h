#pragma once
// The wait window with a picture and one line, shown around a procedure run on the interface thread.
#include <functional>
#include <string>
#include <vector>

#include "controls/GraphPan.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Base of the wait windows: while shown, every other window of the application is disabled.
class TFenetreAttente : public vcl::TForm {
public:
    TFenetreAttente();

private:
    std::vector<QWidget*> desactivees_;
};

class TPatienter : public TFenetreAttente {
public:
    TPatienter(QWidget* owner, const std::string& message);
    TVyxPanel* PanelFond;
    vcl::TImage* Image;
    TGraphicPanel* Texte;
};

using TProcAttente = std::function<void(const std::string& message, const std::function<void()>& procedure)>;
using TProcAttenteAvecDonnee =
    std::function<void(const std::string& message, const std::function<void(void*)>& procedure, void* donnee)>;

// Replaceable; empty until the first call installs the window.
extern TProcAttente ProcPatienterPendantProcedure;
extern TProcAttente ProcPatienterPendantMethode;

void PatienterPendantProcedure(const std::string& message, const std::function<void()>& procedure);
void PatienterPendantMethode(const std::string& message, const std::function<void()>& methode);

} // namespace tvl
