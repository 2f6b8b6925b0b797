#include "player/InformationParameter.h"

InformationParameter* InformationParameter::shared() {
    static InformationParameter* instance = new InformationParameter();
    return instance;
}
