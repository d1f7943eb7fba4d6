#pragma once
// The small wait window with a picture and a wrapped text (waiting for a shared base, imports).
#include "controls/Patience.h"

namespace tvl {

class TPatience2 : public TFenetreAttente {
public:
    TPatience2(QWidget* owner, const std::string& message);
    TVyxPanel* Panel;
    vcl::TImage* Image1;
    vcl::TLabel* Texte;

protected:
    // Shared with the counting window: the blue panel, the picture and the centred label.
    TPatience2(QWidget* owner, const std::string& message, int largeurClient, int largeurTexte);
};

extern TProcAttente ProcPatienter2PendantProcedure;
extern TProcAttenteAvecDonnee ProcPatienter2PendantProcedureAvecDonnee;

void Patienter2PendantProcedure(const std::string& message, const std::function<void()>& procedure);
void Patienter2PendantProcedureAvecDonnee(const std::string& message, const std::function<void(void*)>& procedure,
                                          void* donnee);

} // namespace tvl
