/*
 * Keeps the Java class paths and JNI method descriptors in one place, so that the code defining a
 * Java method and the code calling it spell them alike.
 */
#pragma once

// Class paths and signatures of the app's Java side.
namespace device {

inline constexpr char kBridgeClass[] = "org/talvessa/tv2/Talvessa2JNI";
inline constexpr char kActivityClass[] = "org/talvessa/tv2/Talvessa2Activity";
inline constexpr char kGameCenterClass[] = "org/talvessa/tv2/GameCenterJNI";

namespace sig {
inline constexpr char kVoid[] = "()V";
inline constexpr char kBoolean[] = "()Z";
inline constexpr char kInt[] = "()I";
inline constexpr char kLong[] = "()J";
inline constexpr char kFloat[] = "()F";
inline constexpr char kString[] = "()Ljava/lang/String;";
inline constexpr char kObject[] = "()Ljava/lang/Object;";
inline constexpr char kStringToVoid[] = "(Ljava/lang/String;)V";
inline constexpr char kStringToBoolean[] = "(Ljava/lang/String;)Z";
inline constexpr char kStringToInt[] = "(Ljava/lang/String;)I";
inline constexpr char kStringToString[] = "(Ljava/lang/String;)Ljava/lang/String;";
inline constexpr char kTwoStringsToVoid[] = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr char kTwoStringsToBoolean[] = "(Ljava/lang/String;Ljava/lang/String;)Z";
inline constexpr char kTwoStringsToString[] = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
}  // namespace sig

}  // namespace device
