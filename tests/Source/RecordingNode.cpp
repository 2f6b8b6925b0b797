/*
 * Builds tree nodes that report what the instance tree does to them. Under allocates a node from
 * the instance pool and links it below its parent; after that the tree's events either add a line
 * through Write, which does nothing without a log, or change the node's own counters. The
 * destructor writes a line too, so the order in which nodes go can be checked.
 */
#include "RecordingNode.h"

#include "Core/Engine/Engine.h"

namespace effects_test {

RecordingNode::RecordingNode(MIRNCore::PackageInstance* package, const MIRNCore::InstanceCreateParameter& parameter,
                             std::vector<std::string>* log, const char* name, const void* unit)
    : BaseInstance(package, parameter, MIRNCore::eRotationOrderType_XYZ, MIRNCore::eTransformOrderType_SRT),
      m_pLog(log),
      m_Name(name),
      m_pUnit(unit) {}

RecordingNode::~RecordingNode() {
    // With the pointer set, this reads through m_pPackage, so the package object must still exist
    // when the node is destroyed.
    if (m_pSawDrawListsAtDestruction != nullptr) *m_pSawDrawListsAtDestruction = m_pPackage->m_pDrawLists != nullptr;
    Write("~");
}

void RecordingNode::OnSetupUpdate() {
    ++m_SetupCount;
    m_LastSetupFrame = m_Time.frame;
}

void RecordingNode::OnUpdate() {
    ++m_UpdateCount;
    m_RandomSum += m_pPackage->m_Random.Next();
}

void RecordingNode::OnMoveToLoopPointBegin(float begin) {
    // The cast drops the fraction: a begin of 12.5 is logged as 12.
    Write("OnMoveToLoopPointBegin(" + std::to_string(int(begin)) + ")");
}

void RecordingNode::Write(const std::string& event) {
    if (m_pLog != nullptr) m_pLog->push_back(std::string(m_Name) + "." + event);
}

MIRNCore::InstanceCreateParameter RecordingNode::Parameter(MIRNCore::BaseInstance* parent, float length,
                                                           MIRNCore::eLifeControlType type) {
    return MIRNCore::InstanceCreateParameter{parent, 0.0f, 0.0f, 1.0f, length, type};
}

RecordingNode* RecordingNode::Under(MIRNCore::BaseInstance* parent, const MIRNCore::InstanceCreateParameter& parameter,
                                    std::vector<std::string>* log, const char* name, const void* unit) {
    // A copy, so the caller's parameter keeps its own Parent and can serve for several nodes.
    MIRNCore::InstanceCreateParameter p = parameter;
    p.Parent = parent;
    RecordingNode* node =
        MIRNCore::InstanceAllocator::New<RecordingNode>(parent->m_pPackage, p, log, name, unit);
    parent->Push(node);
    return node;
}

}  // namespace effects_test
