#pragma once
// The product's application object and the run of the program: start-up in its fixed order, the
// message loop that hands idle time to the services, and the end. What a handler throws becomes a
// message and the loop goes on; what escapes the start-up or the loop goes to the trace and to
// standard error, the modules are still finalised in reverse order, and the exit status says so.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Verification.h"
#include "platform/Modules.h"

namespace tvl {

namespace vcl {
class TForm;
}
class TInstanceUnique;

class TApplicationTavelin : public TApplicationDBVelmar {
    TVL_CLASSE(TApplicationTavelin)
public:
    TApplicationTavelin();
    ~TApplicationTavelin() override;

    // Initialise, the loop, then Finaliser in every case; the exit status.
    int Executer(const std::vector<std::string>& parametres);

protected:
    // False when the program ends at once (a second copy, no language module), with codeSortie_.
    virtual bool Initialiser(const std::vector<std::string>& parametres);
    virtual void Boucle();
    virtual void Finaliser();
    int codeSortie_ = 0;

private:
    void PasserAuPremierPlan();
    std::unique_ptr<TInstanceUnique> instance_;
    std::unique_ptr<vcl::TForm> fenetreVide_;
};

// The class of the one application object, created at its first use.
extern ClasseRef ClasseApplication;
TApplicationTavelin* ObtenirApplicationCommune();
// Frees it (end of the program); the finalisable classes do it too.
void LibererApplicationCommune();

// The options the shell reads, recognised by name ("/consultation", "--capture=<png>"); the other
// parameters are the base to open.
bool EstOptionCoquille(const std::string& parametre);
bool EstOptionConsultation(const std::string& parametre);
// Modification, unless the option or the user's group asks for consultation.
uint8_t ChoisirModeAcces(const std::vector<std::string>& parametres);
// The start-up's login from the profiles file, then the access mode that the command line and the
// user's group choose; false when the login is refused.
bool ConnecterEtChoisirModeAcces(const std::vector<std::string>& parametres);

// What escaped: to the trace and to standard error; the finalisation lines that follow go to
// standard error too.
void SignalerExceptionFatale(std::exception_ptr e);

// The whole program: the Qt application, the modules (the program's, then the ones given), the
// application object's run and the finalisation in reverse order. Returns the exit status.
int LancerTavelin(int argc, char** argv, std::initializer_list<ListeModules> modulesEnPlus = {});

} // namespace tvl
