#include "tables/VieScolairePourDonnees.h"
namespace {
// a file's own routine answers no port
bool EcranAbsencesActif() { return true; }
}
bool BornesAnnee(double& debut, double& fin) {
    debut = 1;
    fin = 2;
    return true;
}
